/*
 * Checks the attack state of DesertBoss: when the arms break off, how streams, fans and orbs are
 * timed around them, and how the boss burns, dies and ends the stage. SetUp leaves each test in
 * that state, and most tests then write actionCounter, armCooldown, fireMode or hitPoints to reach
 * the moment they need and count what single frames add. The action counter runs downwards: a mode
 * is chosen when it reaches 0, and the attack plays out below zero. DesertBoss::liveArms is
 * static, so a value set by hand outlives the boss it was set for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DesertFixture.h"
#include "world/BillboardShot.h"
#include "world/SpinningShot.h"

namespace {

class DesertBossAttack : public DesertFixture {
protected:
    void SetUp() override
    {
        spawn();
        toAttack();
    }

    // Takes the arms off the body as if they had flown, leaving `left` attached.
    void armsGone(int left)
    {
        // Goes up from index 0, the arm the boss itself sheds first, so that `left` of 3 marks
        // only arms[0]. The flags and armsLeft have to agree, which is why both are set here.
        for (int i = 0; i < 4 - left; ++i)
            boss->arms[i].dead = 1;
        boss->armsLeft = left;
    }

    // Puts the ship along the nose, where the guns point.
    void shipInFront() { placeShip(boss->body.position + boss->body.rotation.col2 * 20.0f); }

    struct Timeline {
        std::vector<int> arms;  // frames an arm left
        std::vector<int> orbs;  // frames an orb was launched
        int mostArmsInFlight = 0;
    };

    // Runs n frames, calling `each` with the frame number before each one.
    template <class F> Timeline run(int n, F each)
    {
        Timeline t;
        for (int frame = 1; frame <= n; ++frame) {
            // Called before the frame, so a change of hit points made for frame 600 already counts
            // in frame 600.
            each(frame);
            // A snapshot of the enemies, taken so that an arm can be recognised as new by its
            // absence from it.
            const std::set<Enemy*> before(game.enemies.begin(), game.enemies.end());
            const std::vector<Actor*> shots = frameShots();
            for (Enemy* enemy : game.enemies)
                if (!before.count(enemy) && dynamic_cast<DesertBossArm*>(enemy))
                    t.arms.push_back(frame);
            // A frame goes in once, however many orbs it launched.
            if (!only<DesertBossOrb>(shots).empty())
                t.orbs.push_back(frame);
            t.mostArmsInFlight = std::max(t.mostArmsInFlight, DesertBoss::liveArms);
        }
        return t;
    }
    Timeline run(int n)
    {
        return run(n, [](int) {});
    }
};

} // namespace

TEST_F(DesertBossAttack, FirstChoiceAtSixtyThenTheFirstArmBreaksOff)
{
    frames(59);
    EXPECT_EQ(boss->fireModeRepeats, 0);
    frames(1);
    EXPECT_EQ(boss->fireModeRepeats, 1);
    EXPECT_EQ(game.enemies.size(), 1u);

    // Read before the frame that releases the arm, since that frame also takes it off the body.
    const Vector3 place = boss->arms[0].worldPosition;
    const std::vector<Enemy*> fresh = frameEnemies();
    ASSERT_EQ(fresh.size(), 1u);
    DesertBossArm* arm = dynamic_cast<DesertBossArm*>(fresh[0]);
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(boss->armsLeft, 3);
    // The departure winds the clock back up to 30, which postpones the next choice.
    EXPECT_EQ(boss->actionCounter, 30);
    EXPECT_EQ(DesertBoss::liveArms, 1);
    // The boss and its arm: a released arm counts as a spawned enemy of its own.
    EXPECT_EQ(game.spawned, 2);
    EXPECT_TRUE(game.rootsContain(&arm->node));
    EXPECT_TRUE(arm->node.collidable);
    // It left from its place on the body (and made its first move), which no longer holds it.
    EXPECT_LT((arm->node.position - place).lengthSquared(), 2.0f * 2.0f);
    const auto& children = boss->body.children;
    EXPECT_EQ(std::find(children.begin(), children.end(), &boss->arms[0]), children.end());
    EXPECT_EQ(arm->smoke.parent, &arm->node);
}

TEST_F(DesertBossAttack, AtFullHealthOnlyTwoArmsLeaveOneAtATime)
{
    const Timeline t = run(900);
    ASSERT_EQ(t.arms.size(), 2u);
    EXPECT_EQ(t.arms[0], 61);
    // The clock stands at 30 after frame 61, at 0 after 30 more frames and below 0 after 31, so
    // frame 92 is the earliest.
    EXPECT_GE(t.arms[1], 61 + 31);  // not before the clock runs below 0 again
    EXPECT_EQ(t.mostArmsInFlight, 1);
    EXPECT_EQ(boss->armsLeft, 2);
    EXPECT_TRUE(t.orbs.empty());
}

TEST_F(DesertBossAttack, ArmsThreeAndFourWaitForTheHitPointsAndOrbsFollow)
{
    // One point under half lets the third arm go, while the fourth is held until the drop to one
    // point under a quarter at frame 600.
    boss->hitPoints = 499999;
    const Timeline t = run(900, [&](int frame) {
        if (frame == 600)
            boss->hitPoints = 249999;
    });
    ASSERT_EQ(t.arms.size(), 4u);
    const int third = t.arms[2];
    const int fourth = t.arms[3];
    EXPECT_LT(third, 600);
    EXPECT_GE(fourth, 600);
    EXPECT_EQ(t.mostArmsInFlight, 1);
    EXPECT_EQ(boss->armsLeft, 0);
    // Orbs: 100 steps after arm 3, then every 80 while one arm is left, every 40 with none.
    std::vector<int> withOne, withNone;
    // Orbs up to 80 frames after the fourth arm are left out, because their wait may have begun at
    // the slower pace and would blur the step from 80 to 40.
    for (int orb : t.orbs) {
        EXPECT_GT(orb, third);
        if (orb <= fourth)
            withOne.push_back(orb);
        else if (orb > fourth + 80)
            withNone.push_back(orb);
    }
    ASSERT_GE(withOne.size(), 2u);
    EXPECT_EQ(withOne[0], third + 100);
    for (std::size_t i = 1; i < withOne.size(); ++i)
        EXPECT_EQ(withOne[i] - withOne[i - 1], 80) << i;
    ASSERT_GE(withNone.size(), 2u);
    for (std::size_t i = 1; i < withNone.size(); ++i)
        EXPECT_EQ(withNone[i] - withNone[i - 1], 40) << i;
}

TEST_F(DesertBossAttack, ArmsThreeAndFourLeaveOnlyBelowAHalfAndAQuarter)
{
    struct Row {
        int hitPoints;
        std::size_t arms;
    };
    // Each limit is tried from both sides: exactly 500000 or 250000 still holds the arm, one point
    // less releases it.
    for (const Row& row : {Row{500000, 2}, Row{499999, 3}, Row{250000, 3}, Row{249999, 4}}) {
        // The stage is started afresh for each row, since arms already gone do not come back.
        game.leave();
        startLevel("");
        game.playerInvulnerable = 1;
        ship.mode = PlayerShip::kPlay;
        placeShip(Vector3(-37.0f, 0.0f, 0.0f));
        spawn();
        toAttack();
        boss->hitPoints = row.hitPoints;
        const Timeline t = run(900);
        EXPECT_EQ(t.arms.size(), row.arms) << row.hitPoints;
        if (t.arms.size() == 4)
            EXPECT_GE(t.arms[3] - t.arms[2], 150);
    }
}

TEST_F(DesertBossAttack, StreamLengthByDifficultyAndMuzzlesByArmsLeft)
{
    struct Row {
        int difficulty;
        int armsLeft;
        int shotSteps;
        std::size_t perStep;
        float speed;
    };
    // With two arms gone both muzzles fire, with one gone only the first; difficulty sets how long
    // the stream lasts and how fast its shots are.
    for (const Row& row : {Row{0, 2, 20, 2, 2.0f}, Row{1, 2, 25, 2, 3.0f}, Row{2, 2, 40, 2, 3.5f},
                           Row{1, 3, 25, 1, 3.0f}}) {
        boss->difficulty = row.difficulty;
        armsGone(row.armsLeft);
        // With three arms on, one in flight keeps the second on the body.
        DesertBoss::liveArms = row.armsLeft == 3 ? 1 : 0;
        boss->fireMode = 0;
        boss->actionCounter = 0;
        boss->armCooldown = 1000;  // keeps the next arm on the body
        int shotSteps = 0;
        for (int step = 1; step <= 20; ++step) {
            const std::vector<Actor*> fresh = frameShots();
            EXPECT_TRUE(fresh.empty()) << row.difficulty << " wind-up " << step;
            // During the wind-up the flashes blink, lit on even steps, and the second stays dark
            // as long as its muzzle is blocked.
            const bool lit = step % 2 == 0;
            EXPECT_EQ(boss->muzzleFlashes[0].colour.x, lit ? 1.0f : 0.0f) << step;
            EXPECT_EQ(boss->muzzleFlashes[1].colour.x, lit && row.perStep == 2 ? 1.0f : 0.0f) << step;
        }
        for (;;) {
            const std::vector<SpinningShot*> fresh = only<SpinningShot>(frameShots());
            if (fresh.empty())
                break;
            ++shotSteps;
            ASSERT_EQ(fresh.size(), row.perStep);
            for (SpinningShot* shot : fresh) {
                EXPECT_EQ(shot->billboard.position.z, 0.0f);
                const Vector3 along = boss->body.rotation.col2 * row.speed;
                EXPECT_TRUE(shot->velocity.approxEquals(along));
            }
            // Ends the test if the stream never stops; the longest one expected is 40 steps.
            ASSERT_LE(shotSteps, 60);
        }
        EXPECT_EQ(shotSteps, row.shotSteps) << row.difficulty << " " << row.armsLeft;
        // The first silent frame ends the loop, and by then the clock is already counting down to
        // the next choice.
        EXPECT_EQ(boss->actionCounter, 19);
    }
    // Clears the shared count, which the last row left at 1.
    DesertBoss::liveArms = 0;
}

TEST_F(DesertBossAttack, TwoEqualChoicesInARowMakeTheThirdTheOtherMode)
{
    struct Row {
        bool inFront;
        int mode;
    };
    // The ship in front calls for mode 0, behind for mode 1. The third row breaks this: after two
    // zeros it has to be 1 although the ship is still in front. The rows after it show the
    // position deciding again.
    const std::vector<Row> rows = {{true, 0}, {true, 0}, {true, 1}, {false, 1}, {true, 0}, {false, 1}, {true, 0}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].inFront)
            shipInFront();
        else
            placeShip(Vector3(38.0f, 0.0f, 0.0f));  // behind the boss
        // One above zero, so that the next frame makes the choice.
        boss->actionCounter = 1;
        frames(1);
        EXPECT_EQ(boss->fireMode, rows[i].mode) << i;
    }
}

TEST_F(DesertBossAttack, FanModeFiresOneFanAtMinusTwentyThenWaits)
{
    armsGone(2);
    // Long enough to keep an arm from leaving during the test and changing the clock.
    boss->armCooldown = 1000;
    boss->fireMode = 1;
    boss->actionCounter = 0;
    std::vector<int> fanSteps;
    for (int step = 1; step <= 40; ++step)
        if (!only<BillboardShot>(frameShots()).empty())
            fanSteps.push_back(step);
    // The choice at 0 comes again at step 40 and may pick either mode; only the first cycle counts.
    EXPECT_EQ(fanSteps, (std::vector<int>{20}));
}

TEST_F(DesertBossAttack, AnArmLeavingAtMinusTwentyLocksTheFansWithNoNewChoice)
{
    armsGone(3);
    boss->fireMode = 1;
    boss->actionCounter = 0;
    DesertBoss::liveArms = 1;  // arm 1 still flying until the counter's fan step
    std::vector<int> fanSteps;
    int armStep = 0;
    for (int step = 1; step <= 100; ++step) {
        // Frees the way for the next arm on the very step that would have fired the fan.
        if (step == 20)
            DesertBoss::liveArms = 0;
        const std::set<Enemy*> before(game.enemies.begin(), game.enemies.end());
        if (!only<BillboardShot>(frameShots()).empty())
            fanSteps.push_back(step);
        for (Enemy* enemy : game.enemies)
            if (!before.count(enemy))
                armStep = step;
    }
    EXPECT_EQ(armStep, 20);
    // The arm takes the place of the fan due at step 20. The clock is not wound back up this time
    // but goes on falling, so a fan follows at each further 20 and the choice at 0 never comes
    // round. After 100 steps it stands at -100.
    EXPECT_EQ(fanSteps, (std::vector<int>{40, 60, 80, 100}));
    EXPECT_EQ(boss->fireModeRepeats, 0);  // no choice was made
    EXPECT_EQ(boss->actionCounter, -100);
}

TEST_F(DesertBossAttack, BurnsEightyTimesOverOneHundredSixtySteps)
{
    armsGone(0);
    boss->hitPoints = 200000;  // exactly a fifth
    int explosions = 0;
    for (int i = 0; i < 160; ++i)
        explosions += frameExplosions();
    // One explosion every second step on average; after that the boss goes on fighting, since it
    // still has hit points.
    EXPECT_EQ(explosions, 80);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(frameExplosions(), 0);
    EXPECT_EQ(boss->state, DesertBoss::kAttack);
}

TEST_F(DesertBossAttack, NeverDiesWhileAGameOverRuns)
{
    armsGone(0);
    boss->hitPoints = 0;
    game.gameOverTimer = 10000;
    // Twice the 200 frames within which the next test expects a boss without arms and hit points
    // to start dying.
    frames(400);
    EXPECT_EQ(boss->state, DesertBoss::kAttack);
    EXPECT_TRUE(bossAlive());
}

TEST_F(DesertBossAttack, DiesRisingThenSinksAndEndsTheStageOnce)
{
    armsGone(0);
    boss->hitPoints = -5;
    int frame = 0;
    // The death does not begin at once, so the loop waits for it; the limit turns a boss that
    // never dies into a failure instead of a hang.
    while (boss->state == DesertBoss::kAttack && frame < 200) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(boss->state, DesertBoss::kDeath);
    // Kept for its address alone, to look for the body among the roots once the boss is gone.
    const Node* body = &boss->body;
    EXPECT_GT(boss->body.position.y, 0.0f);
    EXPECT_GT(boss->verticalSpeed, 0.5f);

    int sinkingFrames = 0;
    while (boss->body.position.y > -20.0f) {
        EXPECT_EQ(frameExplosions(), 1);
        EXPECT_FALSE(game.stageCleared);
        // Counts and limits the fall in one go, so a body that stops sinking cannot loop forever.
        ASSERT_LT(++sinkingFrames, 400);
    }
    // The step that reaches the bottom only sinks; the finale comes at the next one.
    ASSERT_TRUE(bossAlive());
    EXPECT_FALSE(game.stageCleared);
    EXPECT_EQ(frameExplosions(), 6);
    EXPECT_FALSE(bossAlive());
    EXPECT_FALSE(game.rootsContain(body));
    EXPECT_TRUE(game.stageCleared);
    EXPECT_EQ(game.stageClearDelay, 0);
    // The sand spray stays, switched off, for the rest of the stage.
    EXPECT_TRUE(game.rootsContain(&DesertBoss::sandEmitter));
    EXPECT_FALSE(DesertBoss::sandEmitter.emitting);
    // A few more frames, to show that later updates do not remove the emitter either.
    frames(5);
    EXPECT_TRUE(game.rootsContain(&DesertBoss::sandEmitter));
}
