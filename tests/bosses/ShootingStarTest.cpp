/*
 * Tests the shooting star, which climbs, homes in on a target and ends in a burst, and the burst
 * that does the actual harm. Most steps call update() directly on the object instead of running
 * game frames, so a finished star or burst stays readable after it is marked dead. The collision
 * tests must therefore refresh world transforms by hand before they call checkCollisions().
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/ShootingStar.h"
#include "bosses/ShootingStarBoom.h"

namespace {

class ShootingStarTest : public ::testing::Test, public BossFixture {
protected:
    ShootingStar* launch(const Vector3& from, const Vector3& target) {
        ShootingStar* star = ShootingStar::create(from, Vector3(0.0f, 1.5f, 0.0f), target);
        game.addHostileActor(star);
        return star;
    }

    // Places the ship (its world transform too) for the collision pass.
    void parkShip(const Vector3& at) {
        ship.getNode()->position = at;
        ship.getNode()->updateTransform();
        // A vulnerable ship is what gives the unchanged life counts meaning: otherwise the checks
        // that nothing hit would pass regardless.
        game.playerInvulnerable = 0;
    }
};

TEST_F(ShootingStarTest, RisesThenBurstsOnTheNinetySecondStep) {
    struct Case {
        float startX;
        Vector3 target;
    };
    // -20 and 19 are the outermost columns a spawned star can start from; the step count must not
    // depend on column or target.
    const Case cases[] = {{-20, {0, 0, 0}}, {0, {15, 20, 0}}, {19, {-18, -6, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        const size_t before = game.enemyShots.size();
        ShootingStar* star = launch(Vector3(c.startX, -12.0f, -101.0f), c.target);
        int step = 0;
        for (; step < 15; ++step)
            star->update();
        // 15 steps at 1.5 lift the star from -12 to 10.5, with x and z untouched until the homing
        // begins.
        EXPECT_FLOAT_EQ(star->node.position.y, 10.5f);
        EXPECT_FLOAT_EQ(star->node.position.z, -101.0f);
        EXPECT_FLOAT_EQ(star->node.position.x, c.startX);
        while (!star->node.dead && step < 200) {
            EXPECT_LT(star->node.halfWidth, 0.0f) << step;
            EXPECT_GE(star->pulseCount, 0);
            EXPECT_LE(star->pulseCount, 11);
            star->update();
            ++step;
        }
        EXPECT_EQ(step, 92);
        ASSERT_EQ(shotsOf<ShootingStarBoom>(before).size(), 1u);
        const Vector3 burst = shotsOf<ShootingStarBoom>(before)[0]->flash.position;
        // The 77 homing steps cover z from -101 to 1.41, an average of 1.33 a step, so the burst
        // lies slightly past the target's plane at z 0.
        EXPECT_NEAR(burst.z, 1.41f, 0.01f);
        EXPECT_EQ(burst.x, star->node.position.x);
    }
}

TEST_F(ShootingStarTest, TargetOffTheFieldPinsTheStarAgainstTheClamp) {
    ShootingStar* star = launch(Vector3(0.0f, -12.0f, -101.0f), Vector3(40.0f, -30.0f, 0.0f));
    // The climb starts at y -12, below the -8 limit, so the clamp can be checked only once these
    // steps are over.
    for (int step = 0; step < 15; ++step)
        star->update();
    float lowest = 100.0f;
    while (!star->node.dead) {
        star->update();
        EXPECT_LE(star->node.position.x, 20.0f);
        EXPECT_GE(star->node.position.y, -8.0f);
        lowest = std::min(lowest, star->node.position.y);
    }
    EXPECT_FLOAT_EQ(star->node.position.x, 20.0f);
    EXPECT_FLOAT_EQ(star->node.position.y, -8.0f);
    EXPECT_FLOAT_EQ(lowest, -8.0f);
}

TEST_F(ShootingStarTest, BurstHurtsForEightStepsAndIsGoneAfterTen) {
    ShootingStarBoom* boom = ShootingStarBoom::create(Vector3(3.0f, 4.0f, 1.4f));
    game.addHostileActor(boom);
    EXPECT_TRUE(boom->flash.collidable);
    EXPECT_FLOAT_EQ(boom->collision[0].radius, 10.0f);
    for (int n = 1; n <= 10; ++n) {
        boom->update();
        EXPECT_EQ(boom->flash.collidable != 0, n <= 8) << n;
        EXPECT_EQ(boom->flash.dead != 0, n == 10) << n;
        // The hit sphere follows the flash at a ratio of 10 to 13: a half width of 13 gives radius
        // 10, and 11 gives about 8.46.
        EXPECT_FLOAT_EQ(boom->collision[0].radius, boom->flash.halfWidth * 10.0f / 13.0f) << n;
    }
    EXPECT_FLOAT_EQ(boom->flash.halfWidth, 12.0f);
    EXPECT_FLOAT_EQ(boom->ring.halfWidth, 20.0f);
    EXPECT_FALSE(boom->ring.collidable);
}

TEST_F(ShootingStarTest, BurstHitsTheShipWithoutVanishingAndTheStarNeverHits) {
    ShootingStar* star = launch(Vector3(0.0f, -12.0f, -101.0f), Vector3(0.0f, 0.0f, 0.0f));
    for (int step = 0; step < 40; ++step)
        star->update();
    // The ship is put right on the star, so an unchanged life count shows that the star itself
    // does not collide.
    star->node.updateTransform();
    parkShip(star->node.position);
    game.checkCollisions();
    EXPECT_EQ(ship.lives, 5);

    ShootingStarBoom* boom = ShootingStarBoom::create(Vector3(0.0f, 0.0f, 0.0f));
    game.addHostileActor(boom);
    boom->update();
    boom->flash.updateWorld();
    parkShip(Vector3(16.0f, 0.0f, 0.0f));
    game.checkCollisions();
    EXPECT_EQ(ship.lives, 5);
    parkShip(Vector3(6.0f, 0.0f, 0.0f));
    game.checkCollisions();
    EXPECT_EQ(ship.lives, 4);
    // The hit costs a life but does not use up the burst, whose flash goes on to its second step
    // as usual.
    EXPECT_FALSE(boom->flash.dead);
    boom->update();
    EXPECT_FLOAT_EQ(boom->flash.halfWidth, 11.0f);
}

TEST_F(ShootingStarTest, SpawnedStarsStartBelowAtAnIntegerColumn) {
    for (int i = 0; i < 30; ++i) {
        Random::reset(static_cast<uint32_t>(i + 1));
        const int expected = Random::next() % 40 - 20;
        // Seeding again with the same value makes the spawn draw the number just predicted. A draw
        // of 57, for example, gives 57 % 40 - 20 = -3. This holds only while the column is the
        // spawn's first draw.
        Random::reset(static_cast<uint32_t>(i + 1));
        spawnShootingStar(Vector3(1.0f, 2.0f, 0.0f));
        auto* star = dynamic_cast<ShootingStar*>(game.enemyShots.back());
        ASSERT_NE(star, nullptr);
        EXPECT_FLOAT_EQ(star->node.position.x, static_cast<float>(expected));
        EXPECT_FLOAT_EQ(star->node.position.y, -12.0f);
        EXPECT_FLOAT_EQ(star->node.position.z, -101.0f);
        EXPECT_FLOAT_EQ(star->velocity.y, 1.5f);
        EXPECT_FLOAT_EQ(star->target.y, 2.0f);
        EXPECT_FALSE(star->node.collidable);
    }
}

}  // namespace
