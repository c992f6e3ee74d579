/*
 * Fires the pulse gun through a ShipRig and checks the bolts by position, damage, size and number,
 * then how they end at the bounds, on a target or on the ground. Bolts and impact flashes come
 * from ring pools, and the live bolts are read back in pool order, which matches launch order
 * until the ring wraps. The first groups of tests hold the fire button and step the ship; the
 * later ones launch bolts directly to control start and velocity.
 */
#include "ShipRig.h"

#include <gtest/gtest.h>

namespace {

struct Bolt {
    float x, y;
    int damage;
};

const float kTol = 1e-4f;

// The size check has to come first, because the loop indexes both lists together. ASSERT leaves
// only this helper, so the calling test goes on with its next step.
void expectBolts(ShipRig& rig, const std::vector<Bolt>& expected, int step)
{
    const std::vector<PulseGunShot*> live = rig.liveShots();
    ASSERT_EQ(live.size(), expected.size()) << "step " << step;
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_NEAR(live[i]->body.position.x, expected[i].x, kTol) << "step " << step << " bolt " << i;
        EXPECT_NEAR(live[i]->body.position.y, expected[i].y, kTol) << "step " << step << " bolt " << i;
        EXPECT_NEAR(live[i]->body.position.z, 0.0f, kTol) << "step " << step << " bolt " << i;
        EXPECT_EQ(live[i]->damage, expected[i].damage) << "step " << step << " bolt " << i;
    }
}

} // namespace

TEST(PulseGun, SalvosByLevelStepByStep)
{
    struct Case {
        int level;
        std::vector<std::vector<Bolt>> steps;  // live bolts after steps 1, 2, 3, 4
    };
    // The gun fires on every second step, so the first salvo shows at step 2 and the next at step
    // 4, listed after the older one. Straight bolts move 5 a step. The diagonal pair of levels 4
    // and 7 moves 6 across and 3.75 up or down, so y goes 2, 5.75, 9.5. The two straight bolts of
    // a salvo lie at the same place.
    const Case cases[] = {
        {1,
         {{},
          {{-32.5f, 0, 30}, {-32.5f, 0, 30}},
          {{-27.5f, 0, 30}, {-27.5f, 0, 30}},
          {{-22.5f, 0, 30}, {-22.5f, 0, 30}, {-32.5f, 0, 30}, {-32.5f, 0, 30}}}},
        {4,
         {{},
          {{-32.5f, 0, 60}, {-32.5f, 0, 60}, {-31.5f, 2, 7}, {-31.5f, -2, 7}},
          {{-27.5f, 0, 60}, {-27.5f, 0, 60}, {-25.5f, 5.75f, 7}, {-25.5f, -5.75f, 7}},
          {{-22.5f, 0, 60},
           {-22.5f, 0, 60},
           {-19.5f, 9.5f, 7},
           {-19.5f, -9.5f, 7},
           {-32.5f, 0, 60},
           {-32.5f, 0, 60},
           {-31.5f, 2, 7},
           {-31.5f, -2, 7}}}},
        {7,
         {{},
          {{-32.5f, 0, 75}, {-32.5f, 0, 75}, {-31.5f, 2, 22}, {-31.5f, -2, 22}},
          {{-27.5f, 0, 75}, {-27.5f, 0, 75}, {-25.5f, 5.75f, 22}, {-25.5f, -5.75f, 22}},
          {{-22.5f, 0, 75},
           {-22.5f, 0, 75},
           {-19.5f, 9.5f, 22},
           {-19.5f, -9.5f, 22},
           {-32.5f, 0, 75},
           {-32.5f, 0, 75},
           {-31.5f, 2, 22},
           {-31.5f, -2, 22}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShipRig rig;
        rig.ship.pulseGun.level = c.level;
        rig.pad.fireHeld = true;
        for (size_t s = 0; s < c.steps.size(); ++s) {
            rig.step();
            expectBolts(rig, c.steps[s], static_cast<int>(s + 1));
        }
    }
}

TEST(PulseGun, BoltSizesAndTilt)
{
    ShipRig rig;
    rig.ship.pulseGun.level = 5;
    rig.pad.fireHeld = true;
    rig.step();
    rig.step();
    const std::vector<PulseGunShot*> live = rig.liveShots();
    ASSERT_EQ(live.size(), 4u);
    struct Expect {
        int variant;
        float halfWidth, halfHeight, rollSin;
    };
    const Expect expected[4] = {{6, 2.4f, 1.0f, 0.0f}, {6, 2.4f, 1.0f, 0.0f}, {2, 2.4f, 1.0f, 0.5f},
                                {2, 2.4f, 1.0f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        const PulseGunShot& shot = *live[i];
        EXPECT_EQ(shot.variant, expected[i].variant) << i;
        EXPECT_FLOAT_EQ(shot.body.halfWidth, expected[i].halfWidth) << i;
        EXPECT_FLOAT_EQ(shot.body.halfHeight, expected[i].halfHeight) << i;
        // col0.y is the sine of the roll, so 0.5 means the diagonal bolts are tilted by 30
        // degrees, one each way.
        EXPECT_NEAR(shot.body.rotation.col0.y, expected[i].rollSin, kTol) << i;
        // The previous rotation must match from the start; a level one would make the bolt turn
        // visibly into place when drawn between two steps.
        EXPECT_NEAR(shot.body.previousRotation.col0.y, expected[i].rollSin, kTol) << "no swing-in " << i;
        EXPECT_EQ(shot.body.bucket, 5u);
        EXPECT_TRUE(shot.body.collidable);
        ASSERT_EQ(shot.spheres.size(), 1u);
        EXPECT_FLOAT_EQ(shot.spheres[0].centre.x, 0.8f);
        EXPECT_FLOAT_EQ(shot.spheres[0].radius, 2.0f / 3.0f);
        // The body points at the sphere list inside its own shot, so a shot must stay where it is
        // in the pool.
        EXPECT_EQ(shot.body.collisionSpheres, &shot.spheres);
        EXPECT_FLOAT_EQ(const_cast<PulseGunShot&>(shot).getGroundClearance(), 6.0f);
    }
}

TEST(PulseGun, LiveBoltCountsUntilTheBounds)
{
    // Straight bolts live 14 moves (x 37.5), diagonal ones 6 (y 24.5): counts at level 4.
    ShipRig rig;
    rig.ship.pulseGun.level = 4;
    rig.pad.fireHeld = true;
    std::vector<size_t> counts;
    for (int s = 1; s <= 20; ++s) {
        rig.step();
        counts.push_back(rig.liveShots().size());
    }
    // Each salvo adds 4 on an even step. The first diagonal pair reaches y 24.5 at step 8 and is
    // gone at step 9, so 16 drops to 14. At step 17 the first straight pair leaves together with a
    // later diagonal pair, so 24 drops to 20, and from there the count swings between 20 and 24.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 4, 4, 8, 8, 12, 12, 16, 14, 18, 16, 20, 18, 22, 20, 24, 20, 24, 20, 24}));
}

TEST(PulseGun, BoundsAreStrict)
{
    ShipRig rig;
    struct Case {
        float startX, startY;
        Vector3 velocity;
        bool alive;
    };
    // A bolt exactly on the limit, 38 in x or 27.5 in y, is still alive. These sums are exact in
    // binary floating point, so landing on the limit compares as equal without a tolerance.
    const Case cases[] = {
        {33.0f, 0, {5, 0, 0}, true},     // lands on 38.0
        {34.0f, 0, {5, 0, 0}, false},    // 39.0
        {-33.0f, 0, {-5, 0, 0}, true},   // -38.0
        {0, 23.75f, {6, 3.75f, 0}, true},  // 27.5
        {0, 24.0f, {6, 3.75f, 0}, false},
        {0, -24.0f, {6, -3.75f, 0}, false},
    };
    for (const Case& c : cases) {
        const Vector3 start(c.startX, c.startY, 0);
        PulseGunShot* shot = PulseGunShot::launchNext(start, start, c.velocity, "machinGun.tex", 4);
        shot->update();
        EXPECT_EQ(shot->body.dead == 0, c.alive) << c.startX << " " << c.startY;
    }
}

// The index advances before an element is taken, so element 0 comes last in a round of 64. The
// ring doesn't look for a free element: the 65th launch takes over the oldest bolt, even one still
// in flight.
TEST(PulseGun, RingOrderStartsAtElementOne)
{
    ShipRig rig;
    RingPool<PulseGunShot>& pool = PulseGunShot::pool();
    const Vector3 p(0, 0, 0);
    EXPECT_EQ(PulseGunShot::launchNext(p, p, p, "machinGun.tex", 4), &pool[1]);
    for (int i = 2; i < 64; ++i)
        PulseGunShot::launchNext(p, p, p, "machinGun.tex", 4);
    EXPECT_EQ(PulseGunShot::launchNext(p, p, p, "machinGun.tex", 4), &pool[0]) << "the 64th launch";
    EXPECT_EQ(PulseGunShot::launchNext(p, p, p, "machinGun.tex", 4), &pool[1]) << "the 65th takes the first again";
}

TEST(PulseGun, ImpactCreditsTheShipFlashesAndEndsTheBolt)
{
    ShipRig rig;
    const Vector3 at(10, 5, 0);
    PulseGunShot* shot = PulseGunShot::launchNext(at, at, Vector3(5, 0, 0), "machinGun.tex", 4);
    // The flash is expected where the bolt is, so its world transform is brought up to date before
    // the impact.
    shot->body.updateTransform();
    shot->impact(120, 35);
    EXPECT_EQ(rig.ship.score, 120);
    EXPECT_EQ(rig.ship.cash, 35);
    EXPECT_TRUE(shot->body.dead);
    EXPECT_FALSE(shot->body.collidable);

    PulseGunImpact& flash = PulseGunImpact::pool()[1];
    EXPECT_FALSE(flash.sprite.dead);
    EXPECT_FLOAT_EQ(flash.sprite.position.x, 10.0f);
    EXPECT_FLOAT_EQ(flash.sprite.position.y, 5.0f);
    EXPECT_FLOAT_EQ(flash.sprite.halfSize, 1.0f);
    // Seven updates darken it (red 0.85 ... 0.1, then -0.05) while it grows to 2.4; the eighth ends it.
    for (int i = 1; i <= 7; ++i) {
        flash.update();
        EXPECT_FALSE(flash.sprite.dead) << i;
    }
    EXPECT_NEAR(flash.sprite.colour.x, -0.05f, 1e-5f);
    EXPECT_NEAR(flash.sprite.halfSize, 2.4f, 1e-5f);
    // At the start of this update red is already below 0 (1 - 7 * 0.15 = -0.05), which is what
    // ends the flash.
    flash.update();
    EXPECT_TRUE(flash.sprite.dead);
}

// Element 1 is the one the first flash would take, so finding it dead shows that hitting the
// ground started none.
TEST(PulseGun, HitGroundKillsWithoutFlash)
{
    ShipRig rig;
    const Vector3 at(0, 0, 0);
    PulseGunShot* shot = PulseGunShot::launchNext(at, at, Vector3(5, 0, 0), "machinGun.tex", 4);
    shot->hitGround();
    EXPECT_TRUE(shot->body.dead);
    EXPECT_TRUE(PulseGunImpact::pool()[1].sprite.dead);
}
