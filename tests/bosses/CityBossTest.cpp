/*
 * Checks the city boss's script step by step: its entry, the manoeuvres it picks at random, the
 * shots each one fires, and its death. The tests drive the boss alone through tick, which
 * refreshes the body's matrix before update because muzzle positions depend on it. They then read
 * state, subStep and stepCounter and count what was added to the game's enemyShots. That list is
 * shared by the bosses of one test, so counts start from a remembered index. Random is reseeded
 * where a pick must be predicted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "bosses/CityBoss.h"
#include "world/ResizableShot.h"

namespace {

constexpr float kPi = 3.14159265f;

class CityBossTest : public ::testing::Test, public BossFixture {
protected:
    CityBoss* spawn(int difficulty) {
        game.difficulty = difficulty;
        // The difficulty has to be set beforehand, as spawnBoss is not passed one. The cast relies
        // on boss 0 being a CityBoss and on it being the newest entry in the enemy list.
        game.spawnBoss(0, false);
        return static_cast<CityBoss*>(game.enemies.back());
    }

    // The boss's own step: its world matrix as the root pass leaves it, then its update. The
    // emitters are not stepped, so the only draws are the boss's own.
    static void tick(CityBoss& boss, int n = 1) {
        for (int i = 0; i < n; ++i) {
            boss.body.updateTransform();
            boss.update();
        }
    }

    // Steps until the state word changes; returns the steps taken.
    static int runState(CityBoss& boss, int limit = 2000) {
        const int start = boss.state;
        int n = 0;
        // The limit keeps a boss that never leaves its state from hanging the test; the caller
        // then gets 2000 back and its expected count fails.
        while (boss.state == start && n < limit) {
            tick(boss);
            ++n;
        }
        return n;
    }

    // Puts a fresh boss into a manoeuvre where the entry would leave it.
    static void enter(CityBoss& boss, int state) {
        boss.body.position = Vector3(15.0f, 15.0f, 0.0f);
        boss.state = state;
    }

    size_t lasers(size_t from = 0) { return shotsOf<ResizableShot>(from).size(); }
    // A ResizableShot is also a BillboardShot, so the lasers turn up in that search too and are
    // subtracted to leave the plasma.
    size_t plasma(size_t from = 0) { return shotsOf<BillboardShot>(from).size() - lasers(from); }
};

// The boss covers 35 units, from x = 50 to 15, in 70 steps. Step 69 must still be short of 15 and
// step 70 must land on it exactly, since later manoeuvres start from there.
TEST_F(CityBossTest, EntrySettlesAtFifteenAfterSeventySteps) {
    CityBoss& boss = *spawn(1);
    EXPECT_TRUE(boss.body.collidable);
    EXPECT_FLOAT_EQ(boss.body.previousPosition.x, 50.0f);
    tick(boss, 69);
    EXPECT_EQ(boss.state, CityBoss::Entry);
    EXPECT_GT(boss.body.position.x, 15.0f);
    tick(boss);
    EXPECT_EQ(boss.state, CityBoss::PatternRun);
    EXPECT_FLOAT_EQ(boss.body.position.x, 15.0f);
    EXPECT_FLOAT_EQ(boss.body.position.y, 15.0f);
    EXPECT_TRUE(game.enemyShots.empty());
}

// Five firing groups alternate laser and spread, beginning with laser. Three laser groups of four
// give 12 lasers; two spread groups of four fires with four shots each give 32 plasma. Five
// switches from pattern 0 leave pattern 1 for the next run.
TEST_F(CityBossTest, FirstPatternRunLastsAndFiresByDifficulty) {
    struct Case {
        int difficulty;
        size_t lasers, plasma;
    };
    // Groups of four fires; easy and normal alternate laser / spread, hard mixes both.
    for (const Case& c : {Case{0, 12, 32}, Case{1, 12, 32}}) {
        SCOPED_TRACE(c.difficulty);
        const size_t from = game.enemyShots.size();
        CityBoss& boss = *spawn(c.difficulty);
        tick(boss, 70);
        EXPECT_EQ(runState(boss), 193);
        EXPECT_NE(boss.state, CityBoss::PatternRun);
        EXPECT_FLOAT_EQ(boss.roll, 0.0f);
        EXPECT_EQ(lasers(from), c.lasers);
        EXPECT_EQ(plasma(from), c.plasma);
        EXPECT_EQ(boss.pattern, 1);  // carried into the next run
        boss.body.dead = 1;
    }
}

// Pattern 2 fires both kinds, 0 and 1 only one. On hard the run opens with 0, and from then on 2
// alternates with a random pick below 2.
TEST_F(CityBossTest, HardPatternsReturnToBothAfterEachRandomPick) {
    CityBoss& boss = *spawn(2);
    tick(boss, 70);
    // The pattern each firing group (sub-steps 1, 4, 7, 10, 13) fires with.
    std::vector<int> patterns;
    while (boss.state == CityBoss::PatternRun) {
        tick(boss);
        // Sub-steps 1, 4, 7, 10 and 13 all leave remainder 1. The stepCounter condition takes a
        // single step from each, so a group is recorded once and not on each of its steps.
        if (boss.subStep % 3 == 1 && boss.stepCounter == 1)
            patterns.push_back(boss.pattern);
    }
    ASSERT_EQ(patterns.size(), 5u);
    EXPECT_EQ(patterns[0], 0);
    EXPECT_EQ(patterns[1], 2);
    EXPECT_LT(patterns[2], 2);
    EXPECT_EQ(patterns[3], 2);
    EXPECT_LT(patterns[4], 2);
}

// A draw modulo 4 plus 1 names the next state. A 3 would be the pattern run again, so it becomes
// 2, while 1, 2 and 4 are used as drawn.
TEST_F(CityBossTest, PatternRunIsNeverFollowedByAnother) {
    bool drewThree = false;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        Random::reset(seed);
        // This peeks at the draw and the seed is then set again, so the boss receives the same
        // number. The prediction holds only while a normal pattern run takes no random number
        // before it picks its successor.
        const int first = Random::next() % 4 + 1;
        drewThree = drewThree || first == 3;
        Random::reset(seed);
        CityBoss boss(1);
        enter(boss, CityBoss::PatternRun);
        runState(boss);
        EXPECT_EQ(boss.state, first == 3 ? 2 : first) << "seed " << seed;
    }
    // Guards the test itself: without a 3 among the 24 seeds, the replacement by 2 would never
    // have been exercised.
    EXPECT_TRUE(drewThree);
}

TEST_F(CityBossTest, StrafeFromFifteenFiresTwentyLasersAndReturns) {
    CityBoss& boss = *spawn(1);
    enter(boss, CityBoss::Strafe);
    std::vector<uint32_t> fades;
    int steps = 0;
    bool climbed = false;  // the last sub-step reached: the next sub-step 0 is a new manoeuvre
    // The end is read from subStep and not from state, so the count of 114 would hold even if
    // another strafe came next.
    while (!(climbed && boss.subStep == 0) && steps < 500) {
        tick(boss);
        ++steps;
        climbed = climbed || boss.subStep == 7;
        // Only changes are stored, so the list shows the order of the flame's fade settings
        // without how long each lasted.
        if (fades.empty() || fades.back() != boss.upperFlame.fadeStep)
            fades.push_back(boss.upperFlame.fadeStep);
    }
    EXPECT_EQ(steps, 114);
    EXPECT_EQ(lasers(), 20u);
    EXPECT_EQ(plasma(), 0u);
    EXPECT_FLOAT_EQ(boss.body.position.x, 15.0f);
    EXPECT_TRUE(boss.velocity.isZero());
    EXPECT_EQ(fades, (std::vector<uint32_t>{12, 27, 20, 12, 27, 20}));
    for (BillboardShot* shot : shotsOf<BillboardShot>())
        EXPECT_FLOAT_EQ(shot->velocity.x, -3.0f);
}

// A sway has a spread half and a laser half, and the state it is entered with decides which comes
// first. Entering as 1 on hard gives 4 spreads of 6, or 24 plasma; entering as 4 gives 3 of 6, or
// 18.
TEST_F(CityBossTest, SwayFiresWallsOfPlasmaInItsSpreadHalf) {
    struct Case {
        int difficulty;
        int entered;
        size_t spreads;
        size_t perSpread;
    };
    const Case cases[] = {{0, 1, 3, 4}, {1, 1, 3, 4}, {2, 1, 4, 6},
                          {0, 4, 2, 4}, {1, 4, 2, 4}, {2, 4, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " entered as " << c.entered);
        const size_t from = game.enemyShots.size();
        CityBoss boss(c.difficulty);
        enter(boss, c.entered);
        int steps = 0;
        bool switched = false;
        while (steps < 400) {
            tick(boss);
            ++steps;
            // subStep is 0 during the first half as well, so a plain check for 0 would stop after
            // one tick. The swap of halves must be seen before a return to 0 counts as the end.
            if (boss.state != c.entered && boss.subStep == 1)
                switched = true;
            if (boss.subStep == 0 && switched)
                break;
        }
        // The phase moves 0.04 a step, so 158 steps bring it to 6.32, just past the full turn of
        // 6.283. The next step sees the sine positive again and ends the sway.
        EXPECT_EQ(steps, 159);
        EXPECT_EQ(plasma(from), c.spreads * c.perSpread);
        EXPECT_EQ(boss.halfTurns, 0);
        EXPECT_NEAR(boss.body.position.y, 15.0f, 0.1f);
        for (BillboardShot* shot : shotsOf<BillboardShot>(from))
            EXPECT_FLOAT_EQ(shot->billboard.position.z, 0.0f);
    }
}

// The step that ends a sway is still a sway step: the phase and the roll move on, and a last half
// flown as state 4 counts the step.
TEST_F(CityBossTest, TheStepThatEndsASwayStillAdvancesIt) {
    struct Case {
        int entered;
        int stepCounterAfter;
    };
    const Case cases[] = {{CityBoss::SwaySpread, 1}, {CityBoss::SwayLaser, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entered as " << c.entered);
        CityBoss boss(1);
        enter(boss, c.entered);
        boss.swayPhase = 0.5f;  // mid-way through the sine, as after earlier manoeuvres
        int steps = 0;
        while (boss.subStep == 0 && steps < 400) {
            tick(boss);
            ++steps;
        }
        ASSERT_EQ(boss.subStep, 1);
        // In the second half the sine is negative or zero. This stops at the first positive value,
        // before the update that acts on it, so phase and roll can be saved for comparison.
        while (std::sin(boss.swayPhase) <= 0.0f && steps < 400) {
            tick(boss);
            ++steps;
        }
        ASSERT_EQ(boss.subStep, 1) << "the next step ends the sway";
        const float phase = boss.swayPhase;
        const float roll = boss.roll;
        tick(boss);
        ASSERT_EQ(boss.subStep, 0);
        EXPECT_FLOAT_EQ(boss.swayPhase, phase + 0.04f);
        // The roll uses the sine of the phase as it was before this step's 0.04 was added.
        EXPECT_FLOAT_EQ(boss.roll, roll + 1.5f * 0.1f * std::sin(phase));
        // Entered as the spread, the sway finishes in its laser half, whose own count runs after
        // the reset and leaves 1. Entered as the laser, it finishes in the spread half and the
        // reset value 0 stays.
        EXPECT_EQ(boss.stepCounter, c.stepCounterAfter);
        EXPECT_EQ(boss.halfTurns, 0);
    }
}

// With the body level the wing muzzles meet on the play plane. Once it has rolled, the same six
// shots must be spread over more than 10 units of height.
TEST_F(CityBossTest, SwaySpreadIsAVerticalWallNearAHalfTurn) {
    CityBoss& boss = *spawn(2);
    enter(boss, CityBoss::SwaySpread);
    while (game.enemyShots.empty())
        tick(boss);
    float low = 1e9f, high = -1e9f;
    for (BillboardShot* shot : shotsOf<BillboardShot>()) {
        low = std::fmin(low, shot->billboard.position.y);
        high = std::fmax(high, shot->billboard.position.y);
    }
    EXPECT_EQ(game.enemyShots.size(), 6u);
    EXPECT_GT(high - low, 10.0f);
}

TEST_F(CityBossTest, SwayLasersComeInBurstsOfFourEveryTwenty) {
    CityBoss& boss = *spawn(1);
    enter(boss, CityBoss::SwayLaser);
    std::vector<int> fired;
    for (int n = 1; boss.state == CityBoss::SwayLaser || boss.subStep == 0; ++n) {
        const size_t before = game.enemyShots.size();
        tick(boss);
        // The step that switches to the spread half has already changed the state, so subStep 1 is
        // accepted too; otherwise a laser fired on that very step would be missed.
        if (boss.state == CityBoss::SwayLaser || boss.subStep == 1)
            for (size_t i = before; i < game.enemyShots.size(); ++i)
                fired.push_back(n);
        if (boss.subStep == 1)
            break;
    }
    std::vector<int> expected;
    for (int base = 0; base < 80; base += 20)
        for (int k : {11, 14, 17, 20})
            expected.push_back(base + k);
    EXPECT_EQ(fired, expected);
}

// The angled shots scale the straight speed by 0.96 along x and 0.25 along y: 1.75 gives 1.68 and
// 0.4375, and 2 gives 1.92 and 0.5. On easy all four fly straight.
TEST_F(CityBossTest, LaserAndSpreadSpeedsFollowTheDifficulty) {
    struct Case {
        int difficulty;
        float laser;
        std::vector<Vector3> spread;
    };
    const Case cases[] = {
        {0, 2.0f, {{-1.5f, 0, 0}, {-1.5f, 0, 0}, {-1.5f, 0, 0}, {-1.5f, 0, 0}}},
        {1, 3.0f, {{-1.75f, 0, 0}, {-1.75f, 0, 0}, {-1.68f, 0.4375f, 0}, {-1.68f, -0.4375f, 0}}},
        {2, 4.0f, {{-2, 0, 0}, {-2, 0, 0}, {-1.92f, 0.5f, 0}, {-1.92f, -0.5f, 0}, {-1.92f, 0.5f, 0}, {-1.92f, -0.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        const size_t from = game.enemyShots.size();
        CityBoss boss(c.difficulty);
        // The shots are fired without a tick, so the matrix that places the muzzles has to be
        // built here first.
        boss.body.updateTransform();
        boss.fireLaser();
        boss.fireSpread();
        ASSERT_EQ(game.enemyShots.size(), from + 1 + c.spread.size());
        auto* laser = dynamic_cast<ResizableShot*>(game.enemyShots[from]);
        ASSERT_NE(laser, nullptr);
        EXPECT_FLOAT_EQ(laser->velocity.x, -c.laser);
        EXPECT_FLOAT_EQ(laser->billboard.position.x, 38.0f);  // the nose, 12 ahead of x = 50
        EXPECT_FLOAT_EQ(laser->billboard.position.y, 15.0f);
        for (size_t i = 0; i < c.spread.size(); ++i) {
            auto* shot = static_cast<BillboardShot*>(game.enemyShots[from + 1 + i]);
            EXPECT_FLOAT_EQ(shot->velocity.x, c.spread[i].x) << i;
            EXPECT_FLOAT_EQ(shot->velocity.y, c.spread[i].y) << i;
            // Level, the wing muzzles meet on the play plane ahead of the body.
            EXPECT_NEAR(shot->billboard.position.x, i < 2 ? 45.8f : 46.2f, 1e-4f) << i;
            EXPECT_FLOAT_EQ(shot->billboard.position.z, 0.0f) << i;
        }
    }
}

// Exactly 0 hit points is still alive. The kill is reported once, on the hit that crosses from 0
// to -1; the later hit to -2 returns false, so one boss cannot be credited twice.
TEST_F(CityBossTest, OnlyTheFirstHitBelowZeroReportsTheKill) {
    CityBoss& boss = *spawn(1);
    Hit exact(55000), more(1);
    EXPECT_FALSE(boss.takeDamage(exact));
    EXPECT_EQ(boss.hitPoints, 0);
    EXPECT_TRUE(boss.takeDamage(more));
    EXPECT_FALSE(boss.takeDamage(more));
    EXPECT_EQ(boss.hitPoints, -2);
    EXPECT_EQ(boss.getPoints(), 10000);
    EXPECT_EQ(boss.getCash(), 1000);
}

TEST_F(CityBossTest, KilledBossFinishesItsManoeuvreThenStartsTheStageClear) {
    CityBoss& boss = *spawn(1);
    tick(boss, 100);  // inside the first pattern run
    Hit fatal(60000);
    EXPECT_TRUE(boss.takeDamage(fatal));
    // Of the 100 steps above, 70 were the entry and 30 belong to the pattern run. Its 193 steps
    // leave 163, so 162 keep the boss in it and one more begins the death.
    tick(boss, 162);
    EXPECT_EQ(boss.state, CityBoss::PatternRun);
    EXPECT_FALSE(game.stageCleared);
    tick(boss);
    EXPECT_EQ(boss.state, CityBoss::Dying);
    EXPECT_TRUE(game.stageCleared);
    EXPECT_EQ(game.stageClearDelay, 80);
    EXPECT_EQ(boss.subStep, 0);
}

// The 1500 steps span several manoeuvres, and at the end of each the boss could start dying. A
// running game over timer must hold that back, or the stage would be cleared after it was lost.
TEST_F(CityBossTest, NoDeathWhileAGameOverRuns) {
    CityBoss& boss = *spawn(1);
    Hit fatal(60000);
    boss.takeDamage(fatal);
    game.gameOverTimer = 500;
    for (int n = 0; n < 1500; ++n) {
        tick(boss);
        ASSERT_NE(boss.state, CityBoss::Dying) << n;
    }
    EXPECT_FALSE(game.stageCleared);
}

TEST_F(CityBossTest, DeathSequenceExplodesDriftsHidesAndEnds) {
    CityBoss& boss = *spawn(1);
    enter(boss, CityBoss::Strafe);  // a manoeuvre that ends with the drift at rest
    Hit fatal(60000);
    boss.takeDamage(fatal);
    runState(boss);
    ASSERT_EQ(boss.state, CityBoss::Dying);
    const Vector3 start = boss.body.position;
    // The result is dropped on purpose: the call only moves the baseline, so explosions from
    // before the death are not counted.
    newExplosions();

    int total = 0;
    std::vector<int> perStep(83, 0);
    for (int n = 1; n <= 82; ++n) {
        tick(boss);
        // Explosions are counted after each step because the pool index wraps at 64. Taken once at
        // the end, the 65 of the whole sequence would read as 1.
        perStep[n] = newExplosions();
        total += perStep[n];
        if (n == 5) {
            EXPECT_EQ(boss.upperFlame.fadeStep, 27u);
        }
        if (n == 6) {
            EXPECT_TRUE(boss.upperFlame.dead);
            EXPECT_EQ(boss.smoke.parent, &boss.body);
        }
        EXPECT_EQ(boss.body.hidden != 0, n >= 74) << n;
        EXPECT_EQ(boss.body.dead != 0, n == 82) << n;
        if (n == 73) {
            // Over 73 steps the wreck drifts 26.28 units left and down, 0.36 a step on average;
            // from step 74 it is hidden while the explosions go on.
            EXPECT_NEAR(start.x - boss.body.position.x, 26.28f, 0.05f);
            EXPECT_NEAR(start.y - boss.body.position.y, 26.28f, 0.05f);
        }
    }
    EXPECT_EQ(total, 65);
    EXPECT_EQ(perStep[1], 0);
    EXPECT_EQ(perStep[5], 1);
    EXPECT_EQ(perStep[6], 1);
    EXPECT_EQ(perStep[16], 4);
    EXPECT_EQ(perStep[70], 6);
    EXPECT_EQ(perStep[78], 5);
    EXPECT_EQ(perStep[80], 1);
    EXPECT_EQ(perStep[82], 8);
    EXPECT_TRUE(boss.lowerFlame.dead && boss.smoke.dead);
    EXPECT_EQ(game.stageClearDelay, 80);

    // The body leaves the root list before the boss is purged from the enemies, the same order a
    // game frame keeps.
    game.purgeRoots();
    game.purgeDead();
    EXPECT_TRUE(game.enemies.empty());
}

TEST_F(CityBossTest, TurboAddsItsDelayToTheDeath) {
    profile.turboMode = 1;
    CityBoss& boss = *spawn(1);
    enter(boss, CityBoss::Strafe);
    Hit fatal(60000);
    boss.takeDamage(fatal);
    runState(boss);
    EXPECT_EQ(game.stageClearDelay, 160);
}

}  // namespace
