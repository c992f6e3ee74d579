/*
 * Checks the desert boss from cache preload, through its scripted entry, to the end of the fight.
 * Past the preload check, the tests spawn the boss through the fixture, advance the game by whole
 * frames and read the boss's own fields. Both frames() and frameShots() step the game, so a loop
 * that uses frameShots() must not call frames() as well. Many expected heights and frame numbers
 * rest on a climb of 2.5 units a frame from y -40, so a change to either breaks several tests at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "DesertFixture.h"
#include "world/BillboardShot.h"

namespace {

class DesertBossEntry : public DesertFixture {};

constexpr float kPi = 3.1415927f;

} // namespace

TEST_F(DesertBossEntry, PreloadWarmsEveryCacheTheFightReadsFrom)
{
    DesertBoss::preload();
    EXPECT_EQ(meshes.meshes.count("boss_desert.lml"), 1u);
    EXPECT_EQ(meshes.meshes.count("boss_desert_arme.lml"), 1u);
    // tir9 is looked up under its .tex name, the small text file whose source line points to
    // tir9.tga.
    for (const char* name : {"skin.tga", "fumee.tga", "sand.tga", "tir9.tex", "tir8.tga"})
        EXPECT_EQ(textures.textures.count(name), 1u) << name;
    EXPECT_EQ(game.shotDefinitions.count("shoots/boss4jump.shoot"), 1u);
    EXPECT_EQ(game.shotDefinitions.count("shoots/boss4mgun.shoot"), 1u);
    EXPECT_TRUE(game.enemies.empty());
}

TEST_F(DesertBossEntry, StartsUnderTheSandInvisibleWithTheSandSprayAsARoot)
{
    spawn();
    EXPECT_EQ(game.spawned, 1);
    EXPECT_EQ(boss->hitPoints, 1000000);
    EXPECT_EQ(boss->body.position.y, -40.0f);
    EXPECT_EQ(boss->body.alpha, 0.0f);
    for (MeshNode& arm : boss->arms) {
        EXPECT_EQ(arm.alpha, 0.0f);
        EXPECT_EQ(arm.parent, &boss->body);
    }
    for (Sprite& flash : boss->muzzleFlashes)
        EXPECT_EQ(flash.colour.x, 0.0f);
    // The meshes share their materials: every arm is lit the same.
    EXPECT_EQ(boss->arms[3].material->ambient[0], 0.8f);
    EXPECT_EQ(boss->body.material->shininess, 32.0f);

    ParticleSystem& sand = DesertBoss::sandEmitter;
    EXPECT_TRUE(game.rootsContain(&sand));
    EXPECT_TRUE(sand.emitting);
    EXPECT_EQ(sand.localSpace, 0);
    frames(1);
    EXPECT_EQ(sand.particleCount(), 21u);
    // Released into the world: the spray rises from the sand spot.
    EXPECT_GT(sand.positions[0].y, -18.0f);
}

TEST_F(DesertBossEntry, LeapsDivesLeapsDivesAndSwoopsIntoTheAttack)
{
    spawn();
    struct Change {
        int frame;
        int state;
        float y;
        float x;
    };
    std::vector<Change> changes;
    int last = boss->state;
    for (int frame = 1; frame <= 176; ++frame) {
        frames(1);
        if (boss->state != last) {
            changes.push_back({frame, boss->state, boss->body.position.y, boss->body.position.x});
            last = boss->state;
        }
    }
    // The first leap climbs from -40 to 52.5 in 37 frames (92.5 / 2.5). Each later leap or dive
    // covers 95 units between -42.5 and 52.5, hence 38 frames, and the swoop rises 57.5 units in
    // 23. The dives are at x -37, where the fixture parks the ship.
    const std::vector<Change> expected = {{37, DesertBoss::kDive, 52.5f, -37.0f},
                                          {75, DesertBoss::kLeap, -42.5f, 20.0f},
                                          {113, DesertBoss::kDive, 52.5f, -37.0f},
                                          {151, DesertBoss::kSwoop, -42.5f, 20.0f},
                                          {174, DesertBoss::kAttack, 15.0f, 20.0f}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].frame, expected[i].frame) << i;
        EXPECT_EQ(changes[i].state, expected[i].state) << i;
        EXPECT_NEAR(changes[i].y, expected[i].y, 0.02f) << i;
        EXPECT_EQ(changes[i].x, expected[i].x) << i;
    }
    // The swoop ends turned toward the middle of the screen, and the sand rests.
    EXPECT_LT(boss->body.rotation.col2.x, -0.8f);
    EXPECT_FALSE(DesertBoss::sandEmitter.emitting);
    EXPECT_EQ(DesertBoss::sandEmitter.position.x, 17.0f);
}

TEST_F(DesertBossEntry, AlphaFollowsTheHeightThroughTheLeap)
{
    spawn();
    // Heights can serve as exact float keys because multiples of 2.5 have no rounding error here,
    // and a climb passes each height once.
    std::map<float, float> alphaAt;
    for (int frame = 0; frame < 37; ++frame) {
        frames(1);
        alphaAt[boss->body.position.y] = boss->body.alpha;
        EXPECT_EQ(boss->arms[2].alpha, boss->body.alpha);
    }
    // Alpha ramps up over y -15 to -5 and down over y 30 to 40, clamped outside: -10 gives (-10 +
    // 15) / 10 = 0.5, and 35 gives (40 - 35) / 10 = 0.5.
    const std::vector<std::pair<float, float>> table = {{-17.5f, 0.0f}, {-15.0f, 0.0f}, {-10.0f, 0.5f}, {-5.0f, 1.0f},
                                                        {0.0f, 1.0f},   {30.0f, 1.0f},  {35.0f, 0.5f},  {40.0f, 0.0f},
                                                        {45.0f, 0.0f}};
    for (const auto& row : table) {
        ASSERT_EQ(alphaAt.count(row.first), 1u) << row.first;
        EXPECT_FLOAT_EQ(alphaAt[row.first], row.second) << row.first;
    }
}

TEST_F(DesertBossEntry, EachLeapFiresTwoFansOnThePlayersSideByDifficulty)
{
    struct Row {
        int difficulty;
        std::size_t bullets;
        float speed;
    };
    for (const Row& row : {Row{0, 8, 2.0f}, Row{1, 12, 2.0f}, Row{2, 16, 2.5f}}) {
        game.leave();
        startLevel("");
        game.playerInvulnerable = 1;
        ship.mode = PlayerShip::kPlay;
        placeShip(Vector3(-37.0f, 0.0f, 0.0f));
        spawn(row.difficulty);
        std::vector<float> fanHeights;
        // Frame 112 is the last before the second dive, so the run holds two leaps and the dive
        // between them.
        for (int frame = 1; frame <= 112; ++frame) {
            const std::vector<BillboardShot*> fan = only<BillboardShot>(frameShots());
            if (fan.empty())
                continue;
            fanHeights.push_back(boss->body.position.y);
            ASSERT_EQ(fan.size(), row.bullets) << row.difficulty;
            for (BillboardShot* shot : fan) {
                EXPECT_NEAR(std::sqrt(shot->velocity.lengthSquared()), row.speed, 1e-5f);
                EXPECT_LE(shot->velocity.x, 1e-5f);  // the ship is on the left
                EXPECT_EQ(shot->billboard.position.z, 0.0f);
            }
            // From just past straight down round to straight up.
            const float a = -kPi / static_cast<float>(row.bullets);
            auto flies = [&](const Vector3& v) {
                return std::any_of(fan.begin(), fan.end(), [&](BillboardShot* s) { return s->velocity.approxEquals(v); });
            };
            // With 8 bullets the step is 22.5 degrees: the first flies at about (-0.77, -1.85) and
            // the eighth, at 180 degrees, straight up at (0, 2). The straight-down direction is
            // left out, which the last check confirms.
            EXPECT_TRUE(flies(Vector3(row.speed * std::sin(a), -row.speed * std::cos(a), 0.0f)));
            EXPECT_TRUE(flies(Vector3(0.0f, row.speed, 0.0f)));
            EXPECT_FALSE(flies(Vector3(0.0f, -row.speed, 0.0f)));
        }
        EXPECT_EQ(fanHeights, (std::vector<float>{-17.5f, 15.0f, -17.5f, 15.0f})) << row.difficulty;
    }
}

TEST_F(DesertBossEntry, FanTurnsToTheShipAndLeftWhenTheShipIsRightAbove)
{
    struct Row {
        float shipX;
        bool right;
    };
    // The boss leaps at x 20, so the middle row puts the ship exactly above it, and that tie must
    // go left.
    for (const Row& row : {Row{30.0f, true}, Row{20.0f, false}, Row{-10.0f, false}}) {
        game.leave();
        startLevel("");
        game.playerInvulnerable = 1;
        ship.mode = PlayerShip::kPlay;
        placeShip(Vector3(row.shipX, 0.0f, 0.0f));
        spawn();
        std::vector<BillboardShot*> fan;
        // The first fan comes at y -17.5, which is frame 9 of the climb (-40 + 9 * 2.5).
        for (int frame = 0; frame < 9 && fan.empty(); ++frame)
            fan = only<BillboardShot>(frameShots());
        ASSERT_FALSE(fan.empty()) << row.shipX;
        EXPECT_EQ(fan.front()->velocity.x > 0.0f, row.right) << row.shipX;
    }
}

TEST_F(DesertBossEntry, KillInTheLeapIsPaidOnceAndTheFightGoesOn)
{
    spawn();
    frames(5);
    DamageShot big(999999), one(1);
    // 1000000 - 999999 leaves 1, so this hit must not count as the kill; the hit after the kill
    // goes to -1 and must not pay again.
    EXPECT_FALSE(boss->takeDamage(big));
    EXPECT_TRUE(boss->takeDamage(one));  // exactly 0 is the kill
    EXPECT_FALSE(boss->takeDamage(one));
    EXPECT_EQ(boss->hitPoints, -1);
    EXPECT_EQ(boss->getPoints(), 1000);
    EXPECT_EQ(boss->getCash(), 1000);
    // 5 + 169 = 174, the frame on which an undamaged boss also reaches the attack.
    frames(169);
    EXPECT_EQ(boss->state, DesertBoss::kAttack);
    EXPECT_TRUE(bossAlive());
    EXPECT_FALSE(boss->takeDamage(one));
}

TEST_F(DesertBossEntry, SteadyDamageRunsTheWholeFightToOneStageClear)
{
    spawn(2);
    DamageShot hit(1500);
    int kills = 0;
    std::vector<int> states = {boss->state};
    int frame = 0;
    int orbs = 0;
    while (bossAlive() && frame < 6000) {
        if (boss->takeDamage(hit))
            ++kills;
        // Read before frameShots() steps the game, so the comparison below sees the changes made
        // by that step; one made inside takeDamage() would go unrecorded.
        const int state = boss->state;
        orbs += static_cast<int>(only<DesertBossOrb>(frameShots()).size());
        ++frame;
        // The step may have removed the boss, so bossAlive(), which only compares pointers, has to
        // come before the state is read.
        if (bossAlive() && boss->state != state)
            states.push_back(boss->state);
    }
    ASSERT_FALSE(bossAlive()) << "still fighting after " << frame << " steps";
    EXPECT_EQ(kills, 1);
    // 0 and 1 are the leap and the dive, 2 the swoop, 3 the attack; 4 follows the attack and is
    // the last state seen before the boss is gone.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(game.spawned, 1 + 4);  // the boss and its four arms
    EXPECT_GT(orbs, 0);
    EXPECT_TRUE(game.stageCleared);
    EXPECT_EQ(game.stageClearDelay, 0);
}
