/*
 * Exercises the services of the game state one call at a time rather than through whole steps:
 * adding, targeting and purging enemies, scroll and end-of-stage settings, delayed explosions,
 * pooled effects, and what entering or leaving a level leaves behind. The fixture has already
 * entered the state when a test begins, so tests act on a live game and read its lists and
 * counters directly. Enemies are made with new and handed to game; the tests do not delete them.
 * Tests that use gLog or gSoundManager close or reset them before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Enemy.h"
#include "engine/Shot.h"
#include "engine/Log.h"
#include "media/ColorQuad.h"
#include "media/SoundManager.h"
#include "media/SpriteEffectPool.h"
#include "media/ScrollingBackdrop.h"
#include "support/StillEnemy.h"
#include "support/TempDir.h"
#include "WorldFixture.h"

namespace {

// An enemy with a plain node at a chosen place.
class TestEnemy : public StillEnemy {
public:
    // The position is relative to the node's parent if it gets one: a part at 2 under a holder at
    // 10 ends up at 12.
    TestEnemy(float x, float y, bool counted = true, bool targetable = true)
        : StillEnemy(10), counted(counted), targetable(targetable) {
        node.position = Vector3(x, y, 0.0f);
    }
    bool isCounted() override { return counted; }
    bool isTargetable() override { return targetable; }

    bool counted;
    bool targetable;
};

class GameStateServicesTest : public ::testing::Test, public WorldFixture {
protected:
    // WorldFixture is a base class, so game is fully built before this body runs.
    GameStateServicesTest() { game.enter(); }
};

TEST_F(GameStateServicesTest, OnlyCountedEnemiesAddedAsRootsCountAsSpawned) {
    auto* counted = new TestEnemy(10, 0);
    auto* asteroid = new TestEnemy(10, 0, false);
    auto* part = new TestEnemy(2, 0);
    game.addEnemy(counted);
    game.addEnemy(asteroid);
    // The part is linked to its parent before addAttachedEnemy, because that call works out the
    // world position at once and 10 + 2 = 12 needs the parent.
    part->node.parent = &counted->node;
    counted->node.children.push_back(&part->node);
    game.addAttachedEnemy(part);
    // The asteroid is a root but isCounted() is false; the part is countable but not added as a
    // root. That leaves one.
    EXPECT_EQ(game.spawned, 1);
    EXPECT_EQ(game.enemies.size(), 3u);
    EXPECT_TRUE(game.rootsContain(&counted->node));
    EXPECT_FALSE(game.rootsContain(&part->node));
    // Placed at once, previous state included, relative to its parent.
    EXPECT_FLOAT_EQ(counted->node.worldPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(counted->node.previousWorldPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(part->node.worldPosition.x, 12.0f);
}

TEST_F(GameStateServicesTest, TargetsAreTheNearestOrNoTargetFarRight) {
    // With nothing to aim at, both getters return the address of game.noTarget instead of null, so
    // the result can be read like a real target.
    EXPECT_EQ(game.getNearestTarget(), &game.noTarget);
    EXPECT_EQ(game.getRandomTarget(), &game.noTarget);
    EXPECT_FLOAT_EQ(game.noTarget.worldPosition.x, 120.0f);

    // With the ship at the origin, the distance to an enemy is simply |x|.
    ship.getNode()->worldPosition = Vector3(0.0f, 0.0f, 0.0f);
    auto* far = new TestEnemy(20, 0);
    auto* tieA = new TestEnemy(5, 0);
    auto* tieB = new TestEnemy(-5, 0);
    // hidden at 1 and gone at 2 are both nearer than the tie at 5, so the nearest target would be
    // wrong if an untargetable or dead enemy got into the list.
    auto* hidden = new TestEnemy(1, 0, true, false);
    auto* gone = new TestEnemy(2, 0);
    for (TestEnemy* e : {far, tieA, tieB, hidden, gone})
        game.addEnemy(e);
    // Marked dead after being added but before rebuildTargets, since that call does the filtering.
    gone->node.dead = 1;
    game.rebuildTargets();
    EXPECT_EQ(game.targets.size(), 3u);
    EXPECT_EQ(game.getNearestTarget(), &tieA->node);  // equal distance: the earlier entry
}

TEST_F(GameStateServicesTest, PurgeMovesTheLastEntryIntoTheHole) {
    TestEnemy* e[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = new TestEnemy(static_cast<float>(i), 0);
        game.addEnemy(e[i]);
    }
    e[0]->node.dead = 1;
    e[3]->node.dead = 1;  // moved into slot 0, tested again there
    // Slot 0 first receives e[3], the last entry; that one is dead too, so it is dropped and e[2]
    // takes the slot. Moving on after a single swap would leave a dead enemy in front. The order
    // of the survivors is not kept.
    game.purgeDead();
    ASSERT_EQ(game.enemies.size(), 2u);
    EXPECT_EQ(game.enemies[0], e[2]);
    EXPECT_EQ(game.enemies[1], e[1]);
}

TEST_F(GameStateServicesTest, ScrollSpeedRampsOrJumps) {
    struct Case {
        int steps;
        float speed;
        int rampSteps;
        float after;  // speed after the call
    };
    // The cases build on each other. Zero or negative steps jump to the speed at once, so the
    // third case starts from 1.0; it only sets up a ramp and leaves the speed to later steps.
    for (const Case c : {Case{0, 2.0f, 0, 2.0f}, Case{-3, 1.0f, 0, 1.0f}, Case{4, 3.0f, 4, 1.0f}}) {
        game.setScrollSpeed(c.steps, c.speed);
        EXPECT_EQ(game.scrollRampSteps, c.rampSteps);
        EXPECT_FLOAT_EQ(game.scrollSpeed, c.after);
    }
    // (3.0 - 1.0) / 4 steps, from the last case.
    EXPECT_FLOAT_EQ(game.scrollSlope, 0.5f);
}

TEST_F(GameStateServicesTest, EndStageSetsTheTimeBonusByDifficulty) {
    struct Case {
        int difficulty, turbo, stageTime, extra;
        int perStep, delay;
    };
    // The bonus is 66 for 100 steps left at difficulty 0, the full 100 at 1, and 101 * 3 / 2 = 151
    // at 2 with the half dropped. The delay is the extra passed in, with 80 added in turbo mode.
    const Case cases[] = {{0, 0, 100, 0, 66, 0}, {1, 0, 100, 125, 100, 125}, {2, 1, 101, 0, 151, 80}};
    for (const Case& c : cases) {
        game.difficulty = c.difficulty;
        profile.turboMode = static_cast<uint8_t>(c.turbo);
        game.stageTime = c.stageTime;
        // Set again for every case, so the 0 checked below comes from this call of endStage.
        game.playerInvulnerable = 1;
        game.endStage(c.extra);
        EXPECT_EQ(game.timeBonusPerStep, c.perStep);
        EXPECT_EQ(game.stageClearDelay, c.delay);
        EXPECT_EQ(game.stageCleared, 1);
        EXPECT_EQ(game.playerInvulnerable, 0);
    }
}

TEST_F(GameStateServicesTest, DelayedExplosionsAreSpawnedWhenTheirDelayRunsOut) {
    game.queueDelayedExplosion(Vector3(1, 2, 3), 7, 2);
    // Queued second but due first, so one entry has to leave the list while the other goes on
    // counting; x = 4 tells which was spawned.
    game.queueDelayedExplosion(Vector3(4, 5, 6), 5, 1);
    game.updateExplosions();
    EXPECT_EQ(game.delayedExplosions.size(), 1u);
    EXPECT_EQ(game.explosionNodes.size(), 1u);
    EXPECT_FLOAT_EQ(game.explosionNodes[0]->position.x, 4.0f);
    game.updateExplosions();
    EXPECT_TRUE(game.delayedExplosions.empty());
    EXPECT_EQ(game.explosionNodes.size(), 2u);
}

TEST_F(GameStateServicesTest, LeaveDeletesOwnedObjectsAndKeepsShotDefinitions) {
    game.addEnemy(new TestEnemy(0, 0));
    // One bonus is queued and one spawned, so that both bonus lists are put to the test.
    game.queueBonus(2);
    game.spawnBonus(3);
    game.shotDefinitions["shots/x.shoot"] = ShotDefinition();
    game.leave();
    EXPECT_TRUE(game.enemies.empty());
    EXPECT_TRUE(game.bonuses.empty());
    EXPECT_TRUE(game.pendingBonuses.empty());
    EXPECT_TRUE(game.roots.empty());
    EXPECT_EQ(game.ground, &game.nullGround);
    // Shot definitions are kept by path across levels, unlike the objects of the level itself.
    EXPECT_EQ(game.shotDefinitions.size(), 1u);
}

// The impact flashes come from rings of pooled slots: once the ring comes round while the oldest
// still glows, that slot restarts where it is instead of being listed again.
TEST_F(GameStateServicesTest, EffectTakenAgainWhileAliveIsListedOnce) {
    SpriteEffect* first = spawnPhotonBoom(Vector3(), 1);
    game.addEffect(first);
    // kSize - 1 calls take the rest of the ring and the last one gets the slot of first again, so
    // its x ends as kSize.
    for (int i = 1; i <= SpriteEffectPool::kSize; ++i)
        game.addEffect(spawnPhotonBoom(Vector3(static_cast<float>(i), 0.0f, 0.0f), 1));
    EXPECT_EQ(game.effects.size(), static_cast<std::size_t>(SpriteEffectPool::kSize));
    EXPECT_EQ(std::count(game.effects.begin(), game.effects.end(), first), 1);
    EXPECT_EQ(std::count(game.roots.begin(), game.roots.end(), first->getNode()), 1);
    EXPECT_FLOAT_EQ(first->getNode()->position.x, static_cast<float>(SpriteEffectPool::kSize));
}

TEST_F(GameStateServicesTest, LevelWithOnlyASequenceIsFlatAndShowsSpace) {
    // The script names no ground, so game.ground points at nullGround and can still be called.
    startLevel("time:10\n");
    EXPECT_EQ(game.ground, &game.nullGround);
    EXPECT_FLOAT_EQ(gPlayfieldBottom, -22.0f);
    EXPECT_TRUE(game.rootsContain(game.spaceBackdrop.get()));
    EXPECT_FALSE(game.rootsContain(game.backQuad.get()));
    EXPECT_EQ(game.spaceBackdrop->texture0, nullptr);
}

}  // namespace

namespace {

TEST_F(GameStateServicesTest, LoadingALevelLogsItsNameAndOk) {
    TempDir dir;
    gLog.open("level.log");
    startLevel("time:10\n");
    // Closed before reading, so the whole text is in the file. The comparison is exact: one more
    // logged line would fail it.
    gLog.close();
    EXPECT_EQ(TempDir::readFile("level.log"), "Loading Level t/t.lvl...\nok\n");
}

TEST_F(GameStateServicesTest, InitPreloadsFireExplosionAndImpactSounds) {
    SoundManager sounds;
    // This return comes before gSoundManager is set, so a skipped test leaves the global alone.
    if (!sounds.isEnabled())
        GTEST_SKIP() << "no audio device, not even the dummy one";
    sounds.setFileSystem(&files);
    gSoundManager = &sounds;
    // Files opened while the fixture entered the state must not count.
    files.opened.clear();
    game.init();
    // Reset before sounds goes out of scope, or the global would point at a destroyed object.
    gSoundManager = nullptr;
    const std::vector<std::string> expected = {
        "sounds/gun_fire.wav", "sounds/pulse_fire.wav", "sounds/mk2_fire.wav", "sounds/waves_fire.wav",
        "sounds/photon_fire.wav", "sounds/missile_fire.wav", "sounds/side_fire.wav", "sounds/turret_fire.wav",
        "sounds/torpedo_fire.wav", "sounds/hornets_fire.wav", "sounds/explosion1.wav", "sounds/explosion2.wav",
        "sounds/explosion3.wav", "sounds/bigexplosion1.wav", "sounds/SuperBomb.wav", "sounds/gun_impact.wav",
        "sounds/pulse_impact.wav", "sounds/mk2_impact.wav", "sounds/photon_impact.wav", "sounds/waves_impact.wav",
        "sounds/side_impact.wav", "sounds/turret_impact.wav", "sounds/missile_impact.wav",
        "sounds/torpedo_impact.wav",
    };
    std::vector<std::string> asked;
    for (const std::string& name : files.opened)
        if (name.compare(0, 7, "sounds/") == 0)
            asked.push_back(name);
    // Comparing the vectors covers order and repeats too: a sound asked for twice or in another
    // place fails.
    EXPECT_EQ(asked, expected);
}

}  // namespace
