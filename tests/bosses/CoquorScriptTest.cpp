/*
 * Steps a spawned CoquorBoss through its script and pins which state begins on which step, what
 * each state puts into play, and when damage is allowed to matter. A test either plays the script
 * from the spawn with runUntil, or jumps into it by writing state, stepCounter and nextState and
 * stepping on. Mines and beams are counted right after the step that made them, because the rig
 * knows a new one by a counter its own update has not moved yet. The step numbers of the tests
 * depend on each other: a change to the length of one state shifts the start of the later ones.
 */
#include <cmath>
#include <map>
#include <set>

#include "CoquorRig.h"
#include "world/BillboardShot.h"

namespace {

class CoquorScript : public CoquorRig {
protected:
    // Runs until the boss is in `state` (at most `limit` steps); the number of steps taken.
    int runUntil(CoquorBoss& boss, int state, int limit = 4000)
    {
        // The state is tested before stepping, so a boss already in `state` costs 0 steps. Running
        // out of steps fails the test but does not stop it, and the caller then goes on with a
        // boss in some other state.
        int n = 0;
        while (boss.state != state && n < limit) {
            step();
            ++n;
        }
        EXPECT_EQ(boss.state, state) << "not reached in " << limit << " steps";
        return n;
    }
};

// A plain shot of a chosen damage, standing in for the player's weapons.
class Hit : public Shot {
public:
    // Only ever handed to takeDamage directly. It is not put into play, so the empty update is
    // enough.
    explicit Hit(int d) { damage = d; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

TEST_F(CoquorScript, ScriptVisitsEveryStateOnItsStepByDifficulty)
{
    // The motion draws nothing at random, so the first step spent in each state is fixed.
    struct Row {
        int state;
        // Indexed by difficulty, 0 to 2.
        int step[3];
    };
    // Differences between rows are state lengths. State 10 lasts 1849 - 1699 = 150, 75 and 50
    // steps, and this alone moves the later rows apart until state 16, which lasts 75, 50 and 38.
    // State 18 stands before 17 because the opening reaches it first.
    const Row rows[] = {
        {1, {53, 53, 53}},        {2, {368, 368, 368}},     {3, {472, 472, 472}},     {4, {523, 523, 523}},
        {5, {799, 799, 799}},     {6, {899, 899, 899}},     {7, {1100, 1101, 1100}},  {8, {1341, 1342, 1341}},
        {9, {1423, 1424, 1423}},  {10, {1699, 1700, 1699}}, {11, {1849, 1775, 1749}}, {12, {2062, 1988, 1962}},
        {13, {2162, 2088, 2062}}, {14, {2363, 2289, 2263}}, {15, {2458, 2384, 2358}}, {16, {2682, 2608, 2582}},
        {18, {2757, 2658, 2620}}, {17, {3059, 2960, 2922}},
    };
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        enter(d);
        CoquorBoss& boss = spawn();
        std::map<int, int> first;
        std::vector<int> order;
        for (int s = 1; s <= 3100; ++s) {
            // Recorded before the step, so the number is that of the first step spent in the
            // state, one more than the steps taken to get there: state 1 is reached after 52 steps
            // and listed as 53.
            if (!first.count(boss.state)) {
                first[boss.state] = s;
                order.push_back(boss.state);
            }
            step();
        }
        // A state that was never entered reads as 0 here, which no row expects, so it fails like a
        // wrong step would.
        for (const Row& row : rows)
            EXPECT_EQ(first[row.state], row.step[d]) << "state " << row.state;
        const std::vector<int> opening = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 17};
        // Must be fatal: the next line builds a range of opening.size() elements from `order`.
        ASSERT_GE(order.size(), opening.size());
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + opening.size()), opening);
    }
}

TEST_F(CoquorScript, LoopAlternatesGunsWithMinesAndFansForever)
{
    enter(2);
    CoquorBoss& boss = spawn();
    runUntil(boss, 17);
    std::vector<int> visits;
    // Starts at the hub, where runUntil stopped. Since `last` also takes the value 17 between
    // visits, the same state chosen twice with a hub in between is recorded twice.
    int last = 17;
    for (int s = 0; s < 6000; ++s) {
        step();
        ASSERT_GE(boss.state, 17) << "the loop went back to the opening";
        // State 22 is the death, which nothing may start here because the boss is not hurt.
        ASSERT_NE(boss.state, 22);
        if (boss.state != last && boss.state != 17)
            visits.push_back(boss.state);
        last = boss.state;
    }
    ASSERT_GT(visits.size(), 10u);
    std::set<int> seen(visits.begin(), visits.end());
    EXPECT_EQ(seen, (std::set<int>{18, 19, 20, 21}));
    // The first hub follows state 18, so mines or fans come first, then guns, in turn.
    for (size_t i = 0; i < visits.size(); ++i)
        EXPECT_EQ(visits[i] >= 20, i % 2 == 0) << "visit " << i << " state " << visits[i];
}

TEST_F(CoquorScript, FadesInOverSixteenSteps)
{
    CoquorBoss& boss = spawn();
    EXPECT_EQ(boss.body.alpha, 0.0f);
    step();
    // One sixteenth per step is exact in a float, so sixteen of them sum to exactly 1 and the
    // comparisons need no tolerance. After 15 steps the value is 0.9375, and the 20 extra steps
    // below show that it stops at 1.
    EXPECT_EQ(boss.body.alpha, 0.0625f);
    for (int i = 2; i <= 15; ++i)
        step();
    EXPECT_LT(boss.body.alpha, 1.0f);
    step();
    EXPECT_EQ(boss.body.alpha, 1.0f);
    for (int i = 0; i < 20; ++i)
        step();
    EXPECT_EQ(boss.body.alpha, 1.0f);
}

TEST_F(CoquorScript, EntryDashAndWeaveTiming)
{
    CoquorBoss& boss = spawn();
    EXPECT_EQ(runUntil(boss, 1), 52);
    EXPECT_NEAR(boss.body.position.x, 11.0f, 1e-4f);
    EXPECT_NEAR(boss.body.position.y, 4.52f, 0.01f);

    runUntil(boss, 3);
    std::map<int, float> vx;
    int handover = 0;
    // Speeds are filed under the step counter as it stands after the step. The step that leaves
    // state 3 is not filed, since the counter no longer belongs to that state; its number is the
    // last key plus one.
    while (boss.state == 3) {
        step();
        if (boss.state == 3)
            vx[boss.stepCounter] = boss.velocity.x;
        else
            handover = vx.rbegin()->first + 1;
    }
    // From step 20 to step 39 the speed drops by 0.95 in 19 steps, an average of 0.05 a step.
    // Looking up a missing key would give 0, so the check at 50 proves something only together
    // with the handover of 51, which shows that 50 was the last key filed.
    EXPECT_NEAR(vx[20], -2.0f, 1e-4f);
    EXPECT_NEAR(vx[39], -1.05f, 1e-3f);
    EXPECT_LT(vx[49], 0.0f);
    EXPECT_EQ(vx[50], 0.0f);
    EXPECT_EQ(handover, 51);

    // Two weave cycles, each closed at c = 138 with vy back at 0.
    std::vector<int> cycleEnds;
    int c = 0;
    // The counter is read before the step because the closing step resets it to 0: 137 before the
    // step means that the cycle closed at 138. Two cycles make 276 steps, the distance from 523 to
    // 799 in the timeline.
    while (boss.state == 4) {
        c = boss.stepCounter;
        step();
        if (boss.stepCounter == 0) {
            cycleEnds.push_back(c + 1);
            EXPECT_EQ(boss.velocity.y, 0.0f);
        }
    }
    EXPECT_EQ(cycleEnds, (std::vector<int>{138, 138}));
    EXPECT_EQ(boss.state, 5);
}

TEST_F(CoquorScript, FirstPassFiresOnlyWhileRightOfMinusFifty)
{
    CoquorBoss& boss = spawn();
    runUntil(boss, 1);
    int volleys = 0;
    while (boss.state == 1) {
        // The game's running total of spawned enemies tells a volley apart from a quiet step,
        // whatever happens to the escorts afterwards.
        const int spawnedBefore = game->spawned;
        step();
        const bool fired = game->spawned > spawnedBefore;
        if (fired) {
            ++volleys;
            EXPECT_GT(boss.body.position.x, -50.0f);
            EXPECT_EQ(game->spawned - spawnedBefore, 4);  // wave A
            EXPECT_EQ(boss.stepCounter % 15, 0);
        }
    }
    EXPECT_GT(volleys, 2);
    // Exact on purpose: the pass has to end on this point itself, not merely near it, whatever the
    // last move was.
    EXPECT_EQ(boss.body.position.x, -50.0f);
    EXPECT_EQ(boss.body.position.y, -15.0f);
}

TEST_F(CoquorScript, WeavesBringTheirEscortsAndCloseEachCycleWithAVolley)
{
    // Waves B and C of three escorts each, every volley period while c < 50 and 70 < c < 120.
    const int escorts[3] = {24, 36, 48};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        enter(d);
        CoquorBoss& boss = spawn();
        Texture* trigun = textures.getTexture("trigun.tga");
        // Picks the closing volley out of the other shots by its texture and its starting
        // velocity. There is no test of age, so the count holds only as long as no matching shot
        // is left over from the previous cycle.
        auto freshVolleyShots = [&] {
            return countFresh<BillboardShot>([&](BillboardShot& s) {
                return s.billboard.texture0 == trigun && s.velocity.x == 1.0f && s.velocity.y == 0.0f;
            });
        };
        for (int weave : {4, 9}) {
            runUntil(boss, weave);
            const int before = game->spawned;
            int closings = 0;
            // The second closing happens on the very step that leaves the weave. It is still
            // counted, because the counter is looked at after the step and before the loop tests
            // the state again.
            while (boss.state == weave) {
                step();
                if (boss.stepCounter == 0) {
                    ++closings;
                    // Three trigun shots, plus the plasma pair in the second weave.
                    EXPECT_EQ(freshVolleyShots(), weave == 9 ? 5 : 3);
                }
            }
            EXPECT_EQ(closings, 2);
            EXPECT_EQ(game->spawned - before, escorts[d]) << "state " << weave;
        }
    }
}

TEST_F(CoquorScript, MineFieldsHoldTheirCountByDifficulty)
{
    const int first[3] = {22, 29, 40};
    const int second[3] = {22, 34, 67};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        enter(d);
        CoquorBoss& boss = spawn();
        std::map<int, int> mines;
        int fieldSteps = 0;
        while (boss.state != 14) {
            // Kept from before the step, so that mines laid on the step that changes state are
            // credited to the state that laid them.
            const int state = boss.state;
            step();
            mines[state] += freshMines();
            if (state == 6)
                ++fieldSteps;
        }
        EXPECT_EQ(mines[6], first[d]);
        EXPECT_EQ(mines[13], second[d]);
        // The timeline gives 201, 202 and 201 steps for state 6.
        EXPECT_GE(fieldSteps, 200);
        EXPECT_LE(fieldSteps, 202);
    }
}

TEST_F(CoquorScript, BobDropsNoMineInItsFourthSwing)
{
    CoquorBoss& boss = spawn();
    runUntil(boss, 7);
    int dropped = 0;
    int inSwing4 = 0;
    // Without this flag the test would also pass if the fourth swing never came.
    bool swing4Seen = false;
    while (boss.state == 7) {
        step();
        const int n = freshMines();
        dropped += n;
        // The state is checked again after the step, since the phase counter may already belong to
        // the next state.
        if (boss.state == 7 && boss.phaseCounter == 4) {
            swing4Seen = true;
            inSwing4 += n;
        }
    }
    EXPECT_TRUE(swing4Seen);
    EXPECT_GT(dropped, 3);
    EXPECT_EQ(inSwing4, 0);
}

TEST_F(CoquorScript, MainGunBeamStepsByDifficulty)
{
    struct Row {
        int d;
        int forwardBeam, forwardEnd, backwardBeam;
    };
    // The forward beam leaves after four fifths of the state: 120 of 150 steps, 60 of 75, 40 of
    // 50. The backward gun, state 16, is quicker on each difficulty.
    for (const Row& row : {Row{0, 120, 150, 60}, Row{1, 60, 75, 40}, Row{2, 40, 50, 30}}) {
        SCOPED_TRACE(row.d);
        enter(row.d);
        CoquorBoss& boss = spawn();
        for (int gun : {10, 16}) {
            runUntil(boss, gun);
            std::vector<int> beamSteps;
            int n = 0;
            while (boss.state == gun) {
                step();
                ++n;
                if (freshBeams() > 0) {
                    beamSteps.push_back(n);
                    EXPECT_EQ(freshBeams(), 1);
                }
            }
            const int expected = gun == 10 ? row.forwardBeam : row.backwardBeam;
            // Comparing with a list of one element also demands that the gun fires just once per
            // visit.
            EXPECT_EQ(beamSteps, std::vector<int>{expected}) << "state " << gun;
            if (gun == 10) {
                EXPECT_EQ(n, row.forwardEnd);
            }
        }
    }
}

TEST_F(CoquorScript, BeamsLeaveForwardThenBackward)
{
    enter(2);
    CoquorBoss& boss = spawn();
    runUntil(boss, 11);
    int forward = 0;
    // State 12 is watched too although it adds nothing to the expected number, so a beam fired
    // there would fail the test.
    while (boss.state == 11 || boss.state == 12) {
        step();
        for (Actor* a : game->enemyShots)
            if (auto* b = dynamic_cast<CoquorBeam*>(a); b && b->age == 0) {
                EXPECT_EQ(b->velocity.x, 6.0f);
                ++forward;
            }
    }
    // (1962 - 1749) / 30 is 213 / 30, which integer division makes 7. Both numbers are the hard
    // column of the timeline for states 12 and 11 and have to follow it.
    EXPECT_EQ(forward, (1962 - 1749) / 30);  // every 30 steps of the one barrage cycle on hard
    runUntil(boss, 18);
    int backward = 0;
    while (boss.state == 18 || boss.state == 17) {
        step();
        for (Actor* a : game->enemyShots)
            if (auto* b = dynamic_cast<CoquorBeam*>(a); b && b->age == 0) {
                EXPECT_EQ(b->velocity.x, -6.0f);
                // The muzzle leads toward -x when the boss faces backwards.
                EXPECT_LT(b->node.position.x, boss.body.position.x);
                ++backward;
            }
    }
    EXPECT_GT(backward, 3);
}

TEST_F(CoquorScript, HubArrivesExactlyOnItsTenthStep)
{
    CoquorBoss& boss = spawn();
    // The trip takes ten steps whatever the distance: 59.77 along x from the first point, only
    // 0.27 from the second. The first point also starts off the plane, to show that z returns to
    // 0.
    for (const Vector3& from : {Vector3(-37.5f, 4.25f, 3.0f), Vector3(22.0f, 2.9f, 0.0f), Vector3(60.0f, -20.0f, 0.0f)}) {
        boss.body.position = from;
        boss.state = 17;
        boss.stepCounter = 0;
        boss.nextState = 21;
        for (int i = 1; i <= 10; ++i) {
            step();
            if (i < 10) {
                EXPECT_EQ(boss.state, 17);
            }
        }
        EXPECT_EQ(boss.body.position.x, 22.27f);
        EXPECT_EQ(boss.body.position.y, 18.23f);
        EXPECT_EQ(boss.body.position.z, 0.0f);
        EXPECT_EQ(boss.state, 21);
        EXPECT_EQ(boss.stepCounter, 0);
    }
}

TEST_F(CoquorScript, KillIsPaidOnceBelowZeroAndDeathWaitsForTheHub)
{
    struct Case {
        int damage;        // dealt in one hit during the opening run
        bool paid;
        int lastHitPays;   // a second hit, after the first
    };
    // The two damages lie on either side of the limit. One point more than 6000000 takes the boss
    // below zero and pays at once; 6000000 leaves it at zero, unpaid, so that the later hit of 1
    // collects. Both are enough to start the death at the hub.
    for (const Case& k : {Case{6000001, true, false}, Case{6000000, false, true}}) {
        SCOPED_TRACE(k.damage);
        enter(1);
        CoquorBoss& boss = spawn();
        for (int i = 0; i < 300; ++i)
            step();
        Hit first(k.damage);
        EXPECT_EQ(boss.takeDamage(first), k.paid);
        // The opening run ignores the hit points: the timeline is the unhurt one.
        EXPECT_EQ(runUntil(boss, 17) + 300 + 1, 2960);
        for (int i = 0; i < 10; ++i)
            step();
        EXPECT_EQ(boss.state, 22) << "the first hub starts the death";
        Hit second(1);
        EXPECT_EQ(boss.takeDamage(second), k.lastHitPays);
        // However the pay came about, a further hit brings nothing.
        EXPECT_FALSE(boss.takeDamage(second));
    }
}

TEST_F(CoquorScript, DamageInALoopStateWaitsForItsTwoCycles)
{
    CoquorBoss& boss = spawn();
    for (int loopState : {18, 19, 20, 21}) {
        SCOPED_TRACE(loopState);
        // The round before left the boss at -5, and with that the hub would lead to state 22
        // instead of to loopState.
        boss.hitPoints = 10;
        boss.state = 17;
        boss.stepCounter = 0;
        boss.phaseCounter = 0;
        boss.nextState = loopState;
        runUntil(boss, loopState);
        // One step inside the state first, so that the hit points run out in the middle of it and
        // not on arrival.
        step();
        boss.hitPoints = -5;
        int steps = 0;
        while (boss.state == loopState && steps < 1000) {
            step();
            ++steps;
        }
        EXPECT_GT(steps, 250) << "two hover cycles";
        EXPECT_EQ(boss.state, 17);
        // The hub keeps its full ten steps even for a dying boss, and only the tenth overrides the
        // chosen next state.
        for (int i = 0; i < 9; ++i)
            step();
        EXPECT_EQ(boss.state, 17);
        step();
        EXPECT_EQ(boss.state, 22);
        EXPECT_EQ(boss.body.position.x, 22.27f);
        EXPECT_EQ(boss.body.position.y, 18.23f);
        boss.state = 17;
    }
}

TEST_F(CoquorScript, DeathSequenceBlowsUpTheGunsAndClearsTheStage)
{
    CoquorBoss& boss = spawn();
    boss.hitPoints = 0;
    boss.state = 17;
    boss.stepCounter = 0;
    boss.nextState = 20;
    for (int i = 0; i < 10; ++i)
        step();
    ASSERT_EQ(boss.state, 22);
    std::map<std::pair<int, int>, int> bySizeAndZ;
    std::vector<int> ringSteps;
    int endStep = 0;
    // Stops on the step that clears the stage, so nothing after it can add to the explosions
    // counted.
    for (int c = 1; c <= 140 && endStep == 0; ++c) {
        const bool wasCleared = game->stageCleared;
        const auto taken = explosionsDuring([&] { step(); });
        for (Explosion* e : taken)
            ++bySizeAndZ[{static_cast<int>(e->halfSize), static_cast<int>(e->position.z)}];
        // A ring counts as new while its red is still at full strength. Step 113 being the only
        // entry shows that the colour has changed by the following step.
        if (const int rings = countFresh<GunShockwave>([](GunShockwave& r) { return r.node.colour.x == 1.0f; })) {
            EXPECT_EQ(rings, 3);
            ringSteps.push_back(c);
        }
        if (game->stageCleared && !wasCleared)
            endStep = c;
        if (c < 128) {
            EXPECT_FALSE(game->stageCleared) << c;
        }
    }
    // Keys are the half size and the depth, both cut to whole numbers. The counts add up to 42
    // explosions, and any size or depth not listed fails the comparison.
    const std::map<std::pair<int, int>, int> expected = {
        {{20, 0}, 10}, {{25, 0}, 11}, {{30, 0}, 11}, {{35, 10}, 5}, {{35, 15}, 5}};
    EXPECT_EQ(bySizeAndZ, expected);
    EXPECT_EQ(ringSteps, std::vector<int>{113});
    EXPECT_EQ(endStep, 128);
    EXPECT_EQ(game->stageClearDelay, 0);
    EXPECT_FALSE(bossAlive()) << "purged with its dead node";
}

TEST_F(CoquorScript, DeathClearsTheStageEvenDuringAGameOver)
{
    CoquorBoss& boss = spawn();
    boss.state = 22;
    // One short of the step that ends the sequence, so a single update reaches it.
    boss.stepCounter = 127;
    game->gameOverTimer = 100;
    // Called directly and not through step(), so that the dead boss is not purged and can be
    // updated a second time.
    boss.update();
    EXPECT_TRUE(game->stageCleared);
    EXPECT_TRUE(boss.body.dead);
    const int delay = game->stageClearDelay;
    boss.update();  // a second call before the purge starts nothing more
    EXPECT_EQ(game->stageClearDelay, delay);
}

}  // namespace
