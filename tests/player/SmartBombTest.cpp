/*
 * Follows a smart bomb from launch to its end, then the random setup of its rays and the ship's
 * own bomb timer. ShipRig::step() does not update the SmartBomb pool, so the timeline case calls
 * bomb.update() by hand, while the last case moves only the ship's countdown.
 */
#include "ShipRig.h"

#include <gtest/gtest.h>

TEST(SmartBomb, TimelineAndDamagePerStep)
{
    ShipRig rig;
    rig.ship.launchSmartBomb();
    EXPECT_EQ(rig.ship.bombTimer, 60);
    SmartBomb& bomb = SmartBomb::pool()[1];
    EXPECT_FALSE(bomb.sprite.dead);
    EXPECT_TRUE(bomb.sprite.collidable);
    EXPECT_FLOAT_EQ(bomb.sprite.position.z, 20.0f) << "always the centre of the play area";
    EXPECT_FLOAT_EQ(bomb.sprite.position.x, 0.0f);
    ASSERT_EQ(bomb.spheres.size(), 1u);
    EXPECT_FLOAT_EQ(bomb.spheres[0].radius, 0.0f) << "radius 0 in the launch step";
    EXPECT_EQ(bomb.sprite.children.size(), 20u);

    // The growing phase: half size goes from 6.7 at step 1 to 40.7 at step 21, and the collision
    // sphere has twice that, 13.4 to 81.4.
    for (int step = 1; step <= 21; ++step) {
        bomb.update();
        const float radius = 5.0f + 1.7f * step;
        EXPECT_NEAR(bomb.sprite.halfSize, radius, 1e-3f) << step;
        EXPECT_NEAR(bomb.spheres[0].radius, 2.0f * radius, 2e-3f) << step;
        EXPECT_EQ(bomb.damage, 100) << "pulse gun alone rates 1";
    }
    // Tachyon gun and hornets rate 10 each, so damage becomes 100 * 20 = 2000 from the next update
    // on.
    rig.ship.setPrimaryWeapon(3);
    rig.ship.setSecondaryWeapon(4);
    for (int step = 22; step <= 31; ++step) {
        bomb.update();
        EXPECT_FALSE(bomb.sprite.dead) << step;
        EXPECT_FLOAT_EQ(bomb.spheres[0].radius, 0.0f) << step;
        EXPECT_TRUE(bomb.sprite.children.empty()) << step;
        EXPECT_EQ(bomb.damage, 2000) << "firepower is read again every step";
    }
    EXPECT_LT(bomb.sprite.colour.x, 0.0f);
    bomb.update();
    EXPECT_TRUE(bomb.sprite.dead) << "dead on step 32";
}

TEST(SmartBomb, RaysSpinAndStayInRange)
{
    ShipRig rig;
    SmartBomb& bomb = SmartBomb::pool().next();
    bomb.detonate(Vector3(1, 2, 3));
    for (const SmartBombRay& ray : bomb.rays) {
        EXPECT_GE(ray.spin, -0.05f);
        EXPECT_LE(ray.spin, 0.05f);
        EXPECT_GE(ray.halfWidth, 0.5f);
        EXPECT_LE(ray.halfWidth, 1.0f);
        EXPECT_FLOAT_EQ(ray.length, 30.0f);
        EXPECT_EQ(ray.bucket, 5u);
        EXPECT_EQ(ray.parent, &bomb.sprite);
        EXPECT_FLOAT_EQ(ray.position.z, 3.0f);
    }
    // Ray 0 takes the generator's first three draws: angle, spin, width.
    Random::reset();
    // The replay matches because nothing draws between the reset in ShipRig's constructor and
    // detonate(). The angle has to be drawn, though unused, to keep spin and width in their
    // places.
    const int angle = Random::next();
    const int spin = Random::next();
    const int width = Random::next();
    (void)angle;
    // A draw of 0 gives -0.05 and 32767 gives 0.05; the width below likewise runs from 0.5 to just
    // under 1.
    EXPECT_FLOAT_EQ(bomb.rays[0].spin, spin * 0.1f / 32767.0f - 0.05f);
    EXPECT_FLOAT_EQ(bomb.rays[0].halfWidth, 0.5f + width / 65535.0f);
}

TEST(SmartBomb, ShipInvulnerableBlinkingDuringTheBomb)
{
    ShipRig rig;
    rig.pad.bombHeld = true;
    rig.step();
    rig.pad.bombHeld = false;
    // The launch sets 60 and the same step already counts one off.
    EXPECT_EQ(rig.ship.bombTimer, 59);
    for (int i = 0; i < 58; ++i)
        rig.step();
    EXPECT_EQ(rig.ship.bombTimer, 1);
    rig.step();
    EXPECT_EQ(rig.ship.bombTimer, 0);
    EXPECT_EQ(rig.ship.model.material, &rig.mesh.material);
}
