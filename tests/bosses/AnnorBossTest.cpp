/*
 * Follows the boss from preload to death by whole game steps. The phase field carries the fight: 0
 * arrives, 1 sends towers, 2 charges the core, 3 opens the sockets, 4 rests, 5 attacks and 6 dies.
 * Progress comes from the global annorLifePool, so the tests write the pool to jump ahead instead
 * of firing shots, and the boss answers on a following step. The expected step counts build on
 * each other, so an added or dropped run call shifts the later ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnnorFixture.h"
#include "media/AnimatedLight.h"
#include "media/ColorQuad.h"

namespace {

class AnnorBossTest : public ::testing::Test, public AnnorFixture {};

TEST_F(AnnorBossTest, PreloadFetchesTheModelsAndShotRecordsWithoutBuildingTheBoss) {
    startLevel("");
    // Starting the level opens files too; clearing the list leaves just those the preload asks
    // for.
    files.opened.clear();
    game.spawnBoss(4, true);
    EXPECT_TRUE(game.enemies.empty());
    EXPECT_EQ(game.spawned, 0);
    for (const char* name : {"annor.lml", "soclor.lml", "blindor.lml", "touror.lml", "shoots/toror.shoot",
                             "shoots/hasard_final.shoot", "eclair.tga", "tir10.tga", "plasma_blue.tga"})
        EXPECT_NE(std::find(files.opened.begin(), files.opened.end(), name), files.opened.end()) << name;
}

TEST_F(AnnorBossTest, ArrivesInOneHundredTwelveStepsWithItsPartsInPlace) {
    spawn();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(game.spawned, 1);  // the attached parts are not counted
    EXPECT_EQ(enemiesOf<AnnorSocket>().size(), 2u);
    EXPECT_EQ(enemiesOf<AnnorArmour>().size(), 1u);
    EXPECT_TRUE(game.rootsContain(&boss->mainNode));
    EXPECT_FALSE(game.rootsContain(&boss->upperSocket->node));
    EXPECT_FLOAT_EQ(boss->upperSocket->node.worldPosition.y, 20.0f);
    EXPECT_FLOAT_EQ(boss->lowerSocket->node.worldPosition.y, -20.0f);
    EXPECT_FLOAT_EQ(boss->upperSocket->node.worldPosition.x, 80.0f);
    // The lower socket is the upper one turned upside down.
    EXPECT_NEAR(boss->lowerSocket->node.rotation.col1.y, -1.0f, 1e-5f);

    run(111);
    EXPECT_EQ(boss->phase, 0);
    // The ring stands still while it arrives.
    EXPECT_FLOAT_EQ(boss->segments[0].rotation.col0.x, std::cos(-0.25f));
    run(1);
    EXPECT_EQ(boss->phase, 1);
    EXPECT_FLOAT_EQ(boss->mainNode.position.x, 24.0f);
    // The ring turns 0.005 radians a step, from -0.25 to -0.245 within the very step that starts
    // phase 1. The two cosines differ by about 0.001, well above the tolerance.
    EXPECT_NEAR(boss->segments[0].rotation.col0.x, std::cos(-0.245f), 1e-5f) << "it starts turning at once";
}

TEST_F(AnnorBossTest, TowersComeEveryFiftyStepsFromAlternateSidesWhileTheFirstFifthLasts) {
    spawn();
    // The arrival takes 112 steps and the first tower comes 50 later, on step 162, so after 161
    // there is none.
    run(161);
    EXPECT_TRUE(enemiesOf<AnnorTower>().empty());
    struct Expected {
        float x, y;
    };
    // Six places are used in turn, each 7 further left, with the side changing every time. The
    // seventh tower is back at the first place.
    const Expected towers[] = {{8, -28}, {1, 28}, {-6, -28}, {-13, 28}, {-20, -28}, {-27, 28}, {8, -28}};
    for (std::size_t i = 0; i < std::size(towers); ++i) {
        run(i == 0 ? 1 : 50);
        const auto list = enemiesOf<AnnorTower>();
        ASSERT_EQ(list.size(), i + 1) << "tower " << i;
        AnnorTower* tower = list.back();
        EXPECT_FLOAT_EQ(tower->node.position.x, towers[i].x) << "tower " << i;
        // Placed, then one drift step on the way in or out of the field.
        EXPECT_NEAR(tower->node.position.y, towers[i].y, 0.1f) << "tower " << i;
        // The drift has the opposite sign to y: a tower placed at -28 moves up, one at 28 moves
        // down, both towards the middle.
        EXPECT_GT(tower->drift * -towers[i].y, 0.0f) << "tower " << i;
    }
    // The boss and seven towers.
    EXPECT_EQ(game.spawned, 8);
    EXPECT_EQ(boss->phase, 1);
}

TEST_F(AnnorBossTest, LeavingTheTowerBandBuildsTheCoreAndOpensTheSockets) {
    spawn();
    // The first tower comes on step 162 and the second would be due on 212.
    run(200);  // one tower in play
    ASSERT_EQ(enemiesOf<AnnorTower>().size(), 1u);
    // One below the band's lower limit of 8000000, so the next step leaves the tower phase.
    annorLifePool = 7999999;
    run(1);
    EXPECT_EQ(boss->phase, 2);
    int explosions = ExplosionPool::currentIndex();
    run(39);
    // Of the 39 steps, 20 start two explosions and 19 start one, 59 in all. The count is taken
    // modulo the pool size, so a full lap of the ring would not show.
    EXPECT_EQ(explosionsSince(explosions), 20 * 2 + 19);  // one or two a step while the core charges
    EXPECT_EQ(boss->core, nullptr);
    run(1);
    ASSERT_NE(boss->core, nullptr);
    EXPECT_EQ(boss->phase, 3);
    EXPECT_EQ(boss->armour, nullptr);
    EXPECT_TRUE(enemiesOf<AnnorArmour>().empty()) << "the purge deletes the armour";
    EXPECT_EQ(enemiesOf<AnnorTower>().size(), 1u) << "towers already sent stay";
    EXPECT_TRUE(game.rootsContain(&boss->core->glow));
    EXPECT_NEAR(boss->core->glow.worldPosition.x, 21.0f, 1e-4f);
    // The boss, the one tower and the core.
    EXPECT_EQ(game.spawned, 3);

    ASSERT_TRUE(runUntilPhase(4));
    // Each socket has moved 7.5 outwards from the 20 it arrived with.
    EXPECT_NEAR(boss->upperSocket->node.position.y, 27.5f, 1e-3f);
    EXPECT_NEAR(boss->lowerSocket->node.position.y, -27.5f, 1e-3f);
    EXPECT_EQ(boss->phaseCounter, 40);
}

TEST_F(AnnorBossTest, AttacksFollowTheCycleWithTheirRests) {
    reachAttacks();
    const int expectedAttacks[] = {0, 1, 0, 0, 1, 2, 0, 2, 2, 1, 0};
    const int restOf[] = {20, 40, 80};
    int waited = 0;
    // Each round takes one rest and one attack. The rest depends on the attack just finished: 20
    // steps after attack 0, 40 after attack 1 and 80 after attack 2.
    for (int attack : expectedAttacks) {
        waited = 0;
        while (boss->phase == 4) {
            run(1);
            ++waited;
        }
        ASSERT_EQ(boss->phase, 5);
        // The step that ends the rest just switches the phase; the attack is picked on the next
        // one. startAttack in the attack tests relies on this state.
        EXPECT_EQ(boss->currentAttack, -1);
        run(1);
        EXPECT_EQ(boss->currentAttack, attack);
        while (boss->phase == 5)
            run(1);
        ASSERT_EQ(boss->phase, 4);
        EXPECT_EQ(boss->phaseCounter, restOf[attack]);
    }
    // The last attack in the list follows attack 1, so the final wait is that attack's 40 steps.
    EXPECT_EQ(waited, 40);  // the rest after the spray
}

TEST_F(AnnorBossTest, SceneTurnsRedAndTheBonusBandMovesAsTheBossWeakens) {
    spawn();
    run(1);
    AnimatedLight& light = *game.stageLight;
    EXPECT_FLOAT_EQ(light.ambient[0], 0.35f);
    EXPECT_FLOAT_EQ(light.ambient[1], 0.35f);
    EXPECT_FLOAT_EQ(light.diffuse[2], 0.6f);
    EXPECT_FLOAT_EQ(game.backQuad->colour[1], 1.0f);
    // Both edges at 40 leave a band of no height; with the pool at 5000000 it spans -10 to 10.
    EXPECT_FLOAT_EQ(gPlayfieldTop, 40.0f);
    EXPECT_FLOAT_EQ(gPlayfieldBottom, 40.0f);

    // The boss is still arriving at this point, so the colours and the band follow the pool and
    // not the phase.
    annorLifePool = 5000000;
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 16; ++i) {  // more than one pulse period
        run(1);
        lowest = std::fmin(lowest, light.ambient[0]);
        highest = std::fmax(highest, light.ambient[0]);
        EXPECT_FLOAT_EQ(light.ambient[1], 0.225f);
        EXPECT_FLOAT_EQ(light.diffuse[1], 0.475f);
        // Red pulses in both lights together, which keeps the gap of 0.25 they had at full life,
        // 0.6 against 0.35.
        EXPECT_NEAR(light.diffuse[0] - light.ambient[0], 0.25f, 1e-5f);
    }
    EXPECT_NEAR(lowest, 0.5f - 0.05f, 2e-3f);
    EXPECT_NEAR(highest, 0.5f + 0.05f, 2e-3f);
    EXPECT_FLOAT_EQ(game.backQuad->colour[1], 0.5f);
    EXPECT_FLOAT_EQ(game.backQuad->colour[2], 0.5f);
    EXPECT_FLOAT_EQ(game.backQuad->colour[0], 1.0f);
    EXPECT_FLOAT_EQ(gPlayfieldTop, 10.0f);
    EXPECT_FLOAT_EQ(gPlayfieldBottom, -10.0f);
}

TEST_F(AnnorBossTest, ReleasedSocketsFallAwayAndTheUpperOneSetsTheCoreSwinging) {
    reachAttacks();
    AnnorSocket* lower = boss->lowerSocket;
    AnnorSocket* upper = boss->upperSocket;
    // reachAttacks leaves the boss in a rest, so the lower socket is let go on the next step. At
    // 0.7 the upper one still holds.
    setProgress(0.7f);
    run(1);
    EXPECT_TRUE(lower->drop);
    EXPECT_FALSE(upper->blowOff);
    int steps = 0;
    while (enemiesOf<AnnorSocket>().size() == 2 && steps < 400) {
        run(1);
        ++steps;
    }
    EXPECT_EQ(steps, 148);
    EXPECT_EQ(enemiesOf<AnnorSocket>()[0], upper);

    // Wait for a rest so the release check runs.
    setProgress(0.9f);
    ASSERT_TRUE(runUntilPhase(4));
    run(1);
    ASSERT_TRUE(upper->blowOff);
    EXPECT_FALSE(annorCoreOrbiting);
    steps = 0;
    // The ring may not swing until the upper socket has fallen clear; annorCoreOrbiting is the
    // shared flag that tells when. The socket itself leaves the enemy list by the step after.
    while (!annorCoreOrbiting && steps < 400) {
        EXPECT_FLOAT_EQ(boss->mainNode.position.x, 24.0f) << "no swing while the socket falls";
        run(1);
        ++steps;
    }
    EXPECT_NEAR(steps, 70, 2);
    run(1);
    EXPECT_TRUE(enemiesOf<AnnorSocket>().empty());
    // Swinging: the ring sweeps across the field, the core bobs with it.
    float minX = 100, maxX = -100, minY = 100, maxY = -100;
    // The window must take in both ends of the swing and of the bobbing, or the extremes below
    // would not be reached.
    for (int i = 0; i < 110; ++i) {
        run(1);
        minX = std::fmin(minX, boss->mainNode.position.x);
        maxX = std::fmax(maxX, boss->mainNode.position.x);
        minY = std::fmin(minY, boss->core->glow.position.y);
        maxY = std::fmax(maxY, boss->core->glow.position.y);
    }
    EXPECT_NEAR(minX, -24.0f, 0.1f);
    EXPECT_NEAR(maxX, 24.0f, 0.1f);
    EXPECT_NEAR(minY, -7.0f, 0.05f);
    EXPECT_NEAR(maxY, 7.0f, 0.05f);
    EXPECT_FLOAT_EQ(boss->core->glow.position.x, 21.0f) << "the core keeps its x";
}

TEST_F(AnnorBossTest, TheCoreBurnsHotterInTheLastStretch) {
    reachAttacks();
    EXPECT_EQ(boss->core->glow.fadeStep, 18u);
    EXPECT_FLOAT_EQ(boss->core->glow.speed, 0.65f);
    setProgress(0.9f);
    run(1);
    EXPECT_EQ(boss->core->glow.fadeStep, 14u);
    EXPECT_FLOAT_EQ(boss->core->glow.speed, 0.85f);
}

// The death sequence from a given moment of the fight.
struct DeathCase {
    const char* name;
    bool turbo;
    bool beforeCore;
};

class AnnorDeathTest : public ::testing::TestWithParam<DeathCase>, public AnnorFixture {};

TEST_P(AnnorDeathTest, EmptyPoolStartsTheStageClearAndTheGlowsBurnOut) {
    const DeathCase& c = GetParam();
    profile.turboMode = c.turbo ? 1 : 0;
    if (c.beforeCore) {
        spawn();
        // Arrival ends at step 112 and the first tower is due at 162, so the boss dies in the
        // tower phase with neither core nor tower in play.
        run(150);
    } else {
        reachAttacks();
        ASSERT_TRUE(runUntilPhase(5));
        // The first attack is the plasma one, whose only ball at this progress leaves on its
        // closing step. An attack that went on after the death would therefore add a shot.
        run(5);  // in the middle of an attack
    }
    const int killedBefore = game.killed;
    AnnorSocket* upper = boss->upperSocket;
    // An empty pool leads to phase 6 on the next step, whichever phase the boss was in. That step
    // is c = 0 in the counts below.
    annorLifePool = 0;
    run(1);
    EXPECT_EQ(boss->phase, 6);
    EXPECT_EQ(game.killed, killedBefore + 2);
    EXPECT_EQ(game.stageCleared, 1);
    EXPECT_EQ(game.stageClearDelay, c.turbo ? 205 : 125);
    EXPECT_TRUE(game.rootsContain(&boss->deathGlows[0]));
    EXPECT_FALSE(game.rootsContain(&boss->deathGlows[1]));
    EXPECT_FLOAT_EQ(boss->progress, 1.0f);
    const int launched = static_cast<int>(game.enemyShots.size());

    // Reaches c = 14, when the second glow joins the first.
    run(14);
    EXPECT_TRUE(game.rootsContain(&boss->deathGlows[1]));
    EXPECT_FLOAT_EQ(boss->deathGlows[1].halfSize, 4.0f);
    run(50);  // through c = 64
    EXPECT_FALSE(boss->mainNode.children.empty());
    run(1);   // c = 65
    EXPECT_FLOAT_EQ(boss->deathGlows[0].halfSize, 169.0f);
    // From 4 at c = 14 the second glow has grown 5.5 a step on average: 51 steps make 280.5.
    EXPECT_FLOAT_EQ(boss->deathGlows[1].halfSize, 284.5f);
    EXPECT_TRUE(boss->mainNode.children.empty());
    EXPECT_EQ(boss->core, nullptr);
    EXPECT_TRUE(enemiesOf<AnnorCore>().empty());
    // A socket the boss never let go is gone from sight and must not catch shots.
    EXPECT_EQ(upper->node.collidable, 0);
    EXPECT_FALSE(boss->lowerReleased || boss->upperReleased) << "a release due in the next rest never comes";
    EXPECT_LE(static_cast<int>(game.enemyShots.size()), launched) << "no attack goes on";

    int explosions = ExplosionPool::currentIndex();
    int firstGone = 0, secondGone = 0, firstExplosion = 0, total = 0;
    // Step n of this loop is c = 65 + n, so the first glow goes out at c = 108 and the second at c
    // = 137.
    for (int step = 1; step <= 80; ++step) {
        run(1);
        if (!firstGone && boss->deathGlows[0].dead)
            firstGone = step;
        if (!secondGone && boss->deathGlows[1].dead)
            secondGone = step;
        const int now = explosionsSince(explosions);
        EXPECT_LE(now, 1);
        if (now && !firstExplosion)
            firstExplosion = step;
        total += now;
    }
    EXPECT_EQ(firstGone, 43);
    EXPECT_EQ(secondGone, 72);
    EXPECT_EQ(firstExplosion, 10) << "quiet until c = 75";
    // One explosion on each step from 10 to 80, the last of them at c = 145.
    EXPECT_EQ(total, 71);
    EXPECT_FALSE(game.rootsContain(&boss->deathGlows[0]));
    EXPECT_EQ(boss->mainNode.dead, 0);
    EXPECT_EQ(game.stageClearDelay, c.turbo ? 205 : 125) << "the stage clear starts once";
}

// The second case differs from the first in turbo mode alone, the third in dying before the core
// exists. The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Moments, AnnorDeathTest,
                         ::testing::Values(DeathCase{"InAnAttack", false, false},
                                           DeathCase{"InTurboMode", true, false},
                                           DeathCase{"WhileTowersCome", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
