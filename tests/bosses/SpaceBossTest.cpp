/*
 * Steps a space boss by hand through its states (entry, opening, escorts, barrage, volleys, death)
 * and checks step counts, shots, spawns and damage against exact tables. A boss is spawned into
 * the fixture's game, either at its real start or already parked, and then stepped by tick or
 * called directly. Shots are counted by noting the size of the enemy shot list first and looking
 * only at what was added behind that index. Cases in a loop share one game, so each notes its own
 * starting counts and marks its boss dead at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BossFixture.h"
#include "bosses/ShootingStar.h"
#include "bosses/SpaceBoss.h"
#include "media/Shockwave.h"
#include "world/BillboardShot.h"

namespace {

class SpaceBossTest : public ::testing::Test, public BossFixture {
protected:
    // Bosses read the barrage target left by an earlier one, so without this reset a test's first
    // offset star would depend on which test ran before.
    SpaceBossTest() { spaceBossBarrageTarget = Vector3(0.0f, 0.0f, 0.0f); }

    SpaceBoss* spawn(int difficulty) {
        game.difficulty = difficulty;
        game.spawnBoss(1, false);
        // The cast is unchecked: it holds only because boss number 1 is this class and the new
        // boss is the last entry of the enemy list.
        return static_cast<SpaceBoss*>(game.enemies.back());
    }

    // The boss's own step after the root pass has placed its body; its emitters are not stepped.
    static void tick(SpaceBoss& boss, int n = 1) {
        for (int i = 0; i < n; ++i) {
            boss.body.updateTransform();
            boss.update();
        }
    }

    // A boss already parked where the entry leaves it, in the given state.
    SpaceBoss* parked(int difficulty, int state) {
        SpaceBoss* boss = spawn(difficulty);
        // Skips the 173 entry steps. Only position and state are set, so the counters keep their
        // spawn values.
        boss->body.position.x = 21.0f;
        boss->state = state;
        return boss;
    }

    // The argument is an index into the enemy shots, taken before the steps of interest, so older
    // shots are left out.
    size_t stars(size_t from) { return shotsOf<ShootingStar>(from).size(); }
    size_t gunShots(size_t from) { return shotsOf<BillboardShot>(from).size(); }
};

TEST_F(SpaceBossTest, EntryStopsTheScrollAtTwentyOne) {
    SpaceBoss& boss = *spawn(1);
    EXPECT_FALSE(boss.body.castsShadow);
    int steps = 0;
    // The cap turns a boss that never leaves its entry into a failed check instead of an endless
    // loop.
    while (boss.state == SpaceBoss::Entry && steps < 400) {
        tick(boss);
        ++steps;
        // The step that leaves the entry has already stopped the scroll, so only steps that stay
        // in it must still be scrolling.
        if (boss.state == SpaceBoss::Entry) {
            EXPECT_GT(game.scrollSpeed, 0.0f);
        }
        EXPECT_FLOAT_EQ(gPlayfieldBottom, 5.0f);
    }
    EXPECT_EQ(steps, 173);
    EXPECT_EQ(boss.state, SpaceBoss::Opening);
    EXPECT_FLOAT_EQ(boss.body.position.x, 21.0f);
    EXPECT_FLOAT_EQ(game.scrollSpeed, 0.0f);
    EXPECT_TRUE(game.enemyShots.empty());
}

TEST_F(SpaceBossTest, OpeningStarsEscortsAndGunsByDifficulty) {
    struct Case {
        int difficulty;
        int starPeriod;  // a third of the star period
        // On easy, stars come at 16, 32, 48, 64 and 80, then one at 160, making 6. Guns fire at
        // 88, 96 and so on to 152, 9 times, with none at step 160. Normal adds 10 more firings and
        // doubles the shots: (9 + 10) * 2 = 38. Hard gives (9 + 10 + 10) * 3 = 87.
        size_t stars, waves, shots;
    };
    // Gun fire from c = 81: every 8 steps on easy (one shot), plus c mod 8 = 6 on normal (two
    // shots each), plus c mod 8 = 3 on hard (three shots each).
    for (const Case& c : {Case{0, 16, 6, 2, 9}, Case{1, 13, 7, 3, 38}, Case{2, 10, 9, 7, 87}}) {
        SCOPED_TRACE(c.difficulty);
        const size_t from = game.enemyShots.size();
        SpaceBoss& boss = *parked(c.difficulty, SpaceBoss::Opening);
        const int spawnedBefore = game.spawned;
        std::vector<int> starSteps;
        for (int step = 1; step <= 160; ++step) {
            const size_t before = stars(from);
            tick(boss);
            if (stars(from) != before)
                starSteps.push_back(step);
        }
        EXPECT_EQ(boss.state, SpaceBoss::Escorts);
        EXPECT_EQ(stars(from), c.stars);
        EXPECT_EQ(starSteps.back(), 160);  // the hand-over step
        // The last star is left out because it breaks the rhythm: on easy the sixth would be due
        // at step 96, not 160.
        for (size_t i = 0; i + 1 < starSteps.size(); ++i)
            EXPECT_EQ(starSteps[i], c.starPeriod * static_cast<int>(i + 1));
        // One escort wave adds three to the spawn count.
        EXPECT_EQ(static_cast<size_t>(game.spawned - spawnedBefore), 3 * c.waves);
        EXPECT_EQ(gunShots(from), c.shots);
        boss.body.dead = 1;
    }
}

TEST_F(SpaceBossTest, FirstRandomStateIsDrawnWhenTheFirstEscortPhaseEnds) {
    SpaceBoss& boss = *spawn(1);
    // Entry, opening and all but the last step of the 80-step escort phase, so the next tick makes
    // the draw.
    tick(boss, 173 + 160 + 79);
    EXPECT_EQ(boss.state, SpaceBoss::Escorts);
    Random::reset(7);
    const int expected = Random::next() % 4 + 1;
    // Seeding again replays the number just predicted. This works only while the state choice is
    // the first draw in that step.
    Random::reset(7);
    tick(boss);
    EXPECT_EQ(boss.state, expected);
    EXPECT_EQ(boss.stepCounter, 0);
}

TEST_F(SpaceBossTest, StarBarrageAimsAtTheShipAndOffsetsFromTheLastTarget) {
    ship.getNode()->position = Vector3(-10.0f, 3.0f, 0.0f);
    struct Case {
        int difficulty;
        int length;
        std::vector<std::pair<int, float>> shots;  // step, target y
    };
    // Offset stars go 15 above or below the last aimed target and do not move it: on hard, 3 gives
    // 18 and then -12, not 3 again. The last step of a barrage fires nothing, even though 250, 200
    // and 150 are multiples of the aiming periods 50, 40 and 30.
    const Case cases[] = {
        {0, 250, {{50, 3}, {100, 3}, {150, 3}, {200, 3}}},
        // The first offset star starts from the target a previous barrage left, here the origin.
        {1, 200, {{10, 15}, {40, 3}, {50, 18}, {80, 3}, {90, 18}, {120, 3}, {130, 18}, {160, 3}, {170, 18}}},
        {2, 150, {{10, 15}, {20, -15}, {30, 3}, {40, 18}, {50, -12}, {60, 3}, {70, 18}, {80, -12}, {90, 3},
                  {100, 18}, {110, -12}, {120, 3}, {130, 18}, {140, -12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The case before leaves its target at y 3, which would turn the first offset star from 15
        // into 18.
        spaceBossBarrageTarget = Vector3(0.0f, 0.0f, 0.0f);
        const size_t from = game.enemyShots.size();
        SpaceBoss& boss = *parked(c.difficulty, SpaceBoss::StarBarrage);
        std::vector<std::pair<int, float>> seen;
        int step = 0;
        while (boss.state == SpaceBoss::StarBarrage && step < 400) {
            const size_t before = game.enemyShots.size();
            tick(boss);
            ++step;
            for (ShootingStar* star : shotsOf<ShootingStar>(before))
                seen.emplace_back(step, star->target.y);
        }
        EXPECT_EQ(step, c.length);
        EXPECT_EQ(boss.state, SpaceBoss::Escorts);
        EXPECT_EQ(seen, c.shots);
        EXPECT_EQ(gunShots(from), 0u);
        boss.body.dead = 1;
    }
}

TEST_F(SpaceBossTest, VolleysFireFourEightOrTwelveShotsAndMountThreeNeverDown) {
    struct Case {
        int variant;
        size_t shots, flashes;
    };
    for (const Case& c : {Case{0, 4, 4}, Case{1, 8, 4}, Case{2, 12, 8}}) {
        SCOPED_TRACE(c.variant);
        const size_t from = game.enemyShots.size();
        const size_t effectsBefore = game.effects.size();
        SpaceBoss& boss = *parked(2, SpaceBoss::Volleys);
        // The guns are fired without tick, so the transform has to be brought up to date here
        // after parked moved the body.
        boss.body.updateTransform();
        boss.fireAllGuns(c.variant);
        EXPECT_EQ(gunShots(from), c.shots);
        EXPECT_EQ(game.effects.size() - effectsBefore, c.flashes);
        for (BillboardShot* shot : shotsOf<BillboardShot>(from)) {
            EXPECT_FLOAT_EQ(shot->billboard.position.z, 0.0f);
            const bool lowest = shot->billboard.position.y < -10.0f;  // mount 3 hangs 15 below
            if (lowest) {
                EXPECT_GE(shot->velocity.y, 0.0f);
            }
        }
        boss.body.dead = 1;
    }
}

TEST_F(SpaceBossTest, RandomGunVariantsByMount) {
    // Seeds whose first draw picks each mount in turn.
    std::vector<uint32_t> seedFor(4, 0);
    // Zero marks a mount with no seed yet, which is why the search starts at seed 1.
    for (uint32_t seed = 1; std::find(seedFor.begin(), seedFor.end(), 0u) != seedFor.end(); ++seed) {
        Random::reset(seed);
        const int mount = Random::next() % 4;
        if (seedFor[static_cast<size_t>(mount)] == 0)
            seedFor[static_cast<size_t>(mount)] = seed;
    }
    SpaceBoss& boss = *parked(1, SpaceBoss::Escorts);
    boss.body.updateTransform();
    for (int mount = 0; mount < 4; ++mount) {
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(testing::Message() << "mount " << mount << " variant " << variant);
            const size_t from = game.enemyShots.size();
            Random::reset(seedFor[static_cast<size_t>(mount)]);
            boss.fireRandomGun(variant);
            const auto shots = shotsOf<BillboardShot>(from);
            ASSERT_EQ(shots.size(), static_cast<size_t>(variant == 0 ? 1 : variant == 1 ? 2 : 3));
            std::multiset<float> ys;
            for (BillboardShot* shot : shots) {
                ys.insert(shot->velocity.y);
                EXPECT_FLOAT_EQ(shot->billboard.position.x, shots[0]->billboard.position.x);
            }
            // Compares floats exactly, so the downward shot must carry this very value. Mount 3
            // still fires two or three shots, but none of them with it.
            const bool down = ys.count(-0.2f) > 0;
            EXPECT_EQ(down, variant > 0 && mount != 3);
        }
    }
}

TEST_F(SpaceBossTest, DestroyedOnceBelowZeroAndTheStageClearWaitsForNoGameOver) {
    struct Case {
        int gameOverTimer;
        bool turbo;
        bool cleared;
        int delay;
    };
    for (const Case& c : {Case{-1, false, true, 200}, Case{-1, true, true, 280}, Case{40, false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.gameOverTimer << " " << c.turbo);
        game.stageCleared = 0;
        game.stageClearDelay = 0;
        game.gameOverTimer = c.gameOverTimer;
        profile.turboMode = c.turbo;
        SpaceBoss& boss = *parked(0, SpaceBoss::Volleys);
        Hit exact(350000), more(1);
        // A hit that brings life to exactly zero does not destroy the boss. One more point does,
        // and later hits no longer report it, so the destruction is announced once.
        EXPECT_FALSE(boss.takeDamage(exact));
        EXPECT_TRUE(boss.takeDamage(more));
        EXPECT_FALSE(boss.takeDamage(more));
        boss.onDestroyed();
        EXPECT_EQ(boss.state, SpaceBoss::Dying);
        EXPECT_EQ(game.stageCleared != 0, c.cleared);
        EXPECT_EQ(game.stageClearDelay, c.delay);
        boss.body.dead = 1;
    }
    game.gameOverTimer = -1;
}

TEST_F(SpaceBossTest, SmokePlumesAttachOnePerStepLargeFirst) {
    SpaceBoss& boss = *parked(1, SpaceBoss::Escorts);
    tick(boss);
    EXPECT_EQ(boss.body.children.size(), 0u);
    // One hit makes all three plumes due together, which shows that they are still attached one
    // step at a time.
    Hit heavy(400000 - 90000);
    boss.takeDamage(heavy);
    tick(boss);
    ASSERT_EQ(boss.body.children.size(), 1u);
    EXPECT_EQ(boss.body.children[0], &boss.largeSmoke);
    EXPECT_TRUE(boss.largeSmoke.emitting);
    tick(boss);
    EXPECT_EQ(boss.body.children.back(), &boss.middleSmoke);
    tick(boss);
    EXPECT_EQ(boss.body.children.back(), &boss.smallSmoke);
    // Further steps must not attach a plume a second time.
    tick(boss, 3);
    EXPECT_EQ(boss.body.children.size(), 3u);
}

TEST_F(SpaceBossTest, DeathShakesSinksRingsAndEnds) {
    SpaceBoss& boss = *parked(1, SpaceBoss::Escorts);
    Hit fatal(500000);
    ASSERT_TRUE(boss.takeDamage(fatal));
    boss.onDestroyed();
    const float bodyStart = boss.body.position.y;
    const float groundStart = game.ground->position.y;
    const size_t from = game.enemyShots.size();
    // The result is dropped: the call only sets the baseline, so the count below starts with the
    // first death step.
    newExplosions();
    int explosions = 0;
    std::vector<int> ringSteps;
    for (int c = 1; c <= 170; ++c) {
        const size_t before = game.enemyShots.size();
        tick(boss);
        explosions += newExplosions();
        const size_t rings = shotsOf<Shockwave>(before).size();
        if (rings)
            ringSteps.push_back(c);
        // Two rings on each of steps 160 to 169 make the 20 counted below. Step 170 adds none and
        // marks the body dead.
        EXPECT_EQ(rings, c >= 160 && c < 170 ? 2u : 0u) << c;
        EXPECT_EQ(boss.body.dead != 0, c == 170) << c;
    }
    EXPECT_EQ(explosions, 79 + 2 * 80);
    EXPECT_EQ(shotsOf<Shockwave>(from).size(), 20u);
    EXPECT_NEAR(boss.sinkDepth, -106.8f, 1e-3f);
    // Every step's shake and sink move the body and the ground alike.
    EXPECT_NEAR(boss.body.position.y - bodyStart, boss.shakeOffset + boss.sinkDepth, 1e-3f);
    EXPECT_NEAR(game.ground->position.y - groundStart, boss.shakeOffset + boss.sinkDepth, 1e-3f);
    EXPECT_LE(boss.shakeOffset, 0.0f);
    EXPECT_GT(boss.shakeOffset, -0.5f);
}

}  // namespace
