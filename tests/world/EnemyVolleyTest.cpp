/*
 * Checks the two halves of enemy fire: EnemyVolley::due, which decides on which steps a volley
 * starts, and EnemyVolley::build, which turns one volley into shots. volleySteps calls due once a
 * step and records the steps that fire; volley runs build and gathers the position, velocity and
 * acceleration handed to its callback. The geometry tests start from straight(), a shot along the
 * frame's third axis at speed 0.5, and change a field or two, so a wrong number points at the
 * field changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/EnemyVolley.h"

namespace {

struct Fired {
    Vector3 position, velocity, acceleration;
};

// due gets no step number, so its count has to live in the definition between calls. Taking shot
// by value starts each run from the caller's untouched definition.
std::vector<int> volleySteps(ShotDefinition shot, float factor, int steps)
{
    std::vector<int> fired;
    for (int step = 1; step <= steps; ++step)
        if (EnemyVolley::due(shot, factor))
            fired.push_back(step);
    return fired;
}

TEST(EnemyVolley, ScheduleForEachDifficulty)
{
    ShotDefinition shot;
    shot.delay = 20;
    shot.nbShoot = 3;
    shot.shootDelay = 10;
    // The cycle is 50 steps whatever the difficulty; only the spacing inside it changes.
    EXPECT_EQ(volleySteps(shot, 1.0f, 100), (std::vector<int>{20, 30, 40, 70, 80, 90}));
    EXPECT_EQ(volleySteps(shot, 1.2f, 100), (std::vector<int>{20, 32, 44, 70, 82, 94}));
    // A spacing of 10 * 0.8 = 8 fits a fourth volley at 44 before the cycle ends at 50, so nbShoot
    // sets the cycle length rather than a fixed number of volleys.
    EXPECT_EQ(volleySteps(shot, 0.8f, 100), (std::vector<int>{20, 28, 36, 44, 70, 78, 86, 94}));
}

TEST(EnemyVolley, ZeroCycleOrSpacingNeverDividesByZero)
{
    ShotDefinition hard; // shoot_delay 1 on HARD truncates to a spacing of 0
    hard.delay = 2;
    hard.nbShoot = 2;
    hard.shootDelay = 1;
    // The cycle is 2 + 2 * 1 = 4 and the zero spacing acts like 1: steps 2 and 3 fire, step 4
    // closes the cycle, and the next volleys come at 6 and 7.
    EXPECT_EQ(volleySteps(hard, 0.8f, 8), (std::vector<int>{2, 3, 6, 7}));

    ShotDefinition empty; // a .shoot without nb_shoot, shoot_delay or delay
    empty.nbShoot = 0;
    empty.shootDelay = 0;
    // A cycle of 0 steps gives a volley on every step.
    EXPECT_EQ(volleySteps(empty, 1.0f, 3), (std::vector<int>{1, 2, 3}));
}

// A holder at (10, 5, 0) facing left (third axis -x), the usual enemy frame.
const Matrix3 kFacingLeft(Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(-1, 0, 0));

std::vector<Fired> volley(const Matrix3& frame, const Vector3& at, const Vector3& offset, const ShotDefinition& shot,
                          const Vector3& ship = Vector3(-25, 4, 0))
{
    std::vector<Fired> out;
    // The lambda appends to out, so shots come back in the order build emits them; the fan and row
    // tests index by that order.
    EnemyVolley::build(Matrix4(frame, at), frame, offset, shot, ship,
                       [&](const Vector3& p, const Vector3& v, const Vector3& a) { out.push_back({p, v, a}); });
    return out;
}

// angle and space keep their defaults, so a caller asking for several shots has to set one of them
// or nothing is fired.
ShotDefinition straight(int shots)
{
    ShotDefinition shot;
    shot.shootFire = shots;
    shot.shootSpeed = 0.5f;
    shot.vector = Vector3(0, 0, 1);
    return shot;
}

TEST(EnemyVolley, SingleShotLeavesTheGunAlongTheNose)
{
    ShotDefinition shot = straight(1);
    shot.acceleration = Vector3(0, 0, 0.1f);
    const auto out = volley(kFacingLeft, Vector3(10, 5, 0), Vector3(0, 1, 2), shot);
    ASSERT_EQ(out.size(), 1u);
    // The offset goes through the holder's frame: 2 along the third axis gives x = 10 - 2 = 8, and
    // 1 along the second gives y = 5 + 1 = 6.
    EXPECT_NEAR(out[0].position.x, 8.0f, 1e-5f); // gun 2 ahead of the nose, z flattened to 0
    EXPECT_NEAR(out[0].position.y, 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(out[0].position.z, 0.0f);
    EXPECT_NEAR(out[0].velocity.x, -0.5f, 1e-6f);
    EXPECT_NEAR(out[0].velocity.y, 0.0f, 1e-6f);
    EXPECT_NEAR(out[0].acceleration.x, -0.1f, 1e-6f);
}

TEST(EnemyVolley, SidewaysVectorBendsTheDirection)
{
    ShotDefinition shot = straight(1);
    // 0.6 and 0.8 form a unit vector, so the speed stays 0.5.
    shot.vector = Vector3(0, 0.6f, 0.8f);
    const auto out = volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), shot);
    ASSERT_EQ(out.size(), 1u);
    // dir = 0.8 F + 0.6 (F.y, -F.x, 0) = (-0.8, 0.6, 0)
    EXPECT_NEAR(out[0].velocity.x, -0.4f, 1e-6f);
    EXPECT_NEAR(out[0].velocity.y, 0.3f, 1e-6f);
}

TEST(EnemyVolley, FanSpreadsEveryShotByItsAngle)
{
    for (int n : {3, 5}) {
        ShotDefinition shot = straight(n);
        shot.angle = n == 3 ? 0.2f : 0.1f; // 5 x 0.1 used to lose its last shot to rounding
        shot.acceleration = Vector3(0, 0.05f, 0);
        const auto out = volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), shot);
        ASSERT_EQ(out.size(), static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            // The fan is centred on the nose: 3 shots at 0.2 give -0.2, 0 and 0.2. The middle shot
            // has a = 0 and therefore no side push.
            const float a = -(n - 1) * shot.angle / 2 + k * shot.angle;
            const Fired& f = out[k];
            // Turned by a from straight left, same speed.
            EXPECT_NEAR(f.velocity.x, -0.5f * std::cos(a), 1e-6f);
            EXPECT_NEAR(f.velocity.y, -0.5f * std::sin(a), 1e-6f);
            EXPECT_FLOAT_EQ(f.velocity.z, 0.0f);
            // Side push a * 0.05 across the turned direction.
            EXPECT_NEAR(std::hypot(f.acceleration.x, f.acceleration.y), std::fabs(a) * 0.05f, 1e-6f);
            EXPECT_NEAR(f.position.x, 10.0f, 1e-5f);
        }
    }
}

TEST(EnemyVolley, RowLinesShotsUpAlongTheModelX)
{
    // A frame facing +x whose model x runs along world y.
    const Matrix3 frame(Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    ShotDefinition shot = straight(3);
    shot.space = 2.0f;
    const auto out = volley(frame, Vector3(0, 0, 0), Vector3(0.5f, 0, 0), shot);
    ASSERT_EQ(out.size(), 3u);
    // The row is centred on the gun: -2, 0 and 2 added to its model x of 0.5, which is world y in
    // this frame.
    const float ys[] = {-1.5f, 0.5f, 2.5f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[k].position.y, ys[k], 1e-5f);
        EXPECT_NEAR(out[k].velocity.x, 0.5f, 1e-6f);
    }
}

TEST(EnemyVolley, AimedVolleyPointsAtTheShip)
{
    ShotDefinition shot = straight(1);
    shot.targetPlayer = 1;
    // The ship is straight below the gun, so aiming replaces the leftward direction with (0, -1,
    // 0) and keeps the speed.
    const auto out = volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), shot, Vector3(10, -5, 0));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].velocity.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out[0].velocity.y, -0.5f, 1e-6f);
}

TEST(EnemyVolley, NoShotWithoutADirectionOrAPattern)
{
    ShotDefinition zero = straight(1);
    zero.vector = Vector3();
    EXPECT_TRUE(volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), zero).empty());

    ShotDefinition aimedAtMuzzle = straight(1);
    aimedAtMuzzle.targetPlayer = 1;
    // Ship and gun coincide, so the line between them has no length and gives no direction.
    EXPECT_TRUE(volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), aimedAtMuzzle, Vector3(10, 5, 0)).empty());

    ShotDefinition noSpread = straight(3); // several shots, neither angle nor space
    EXPECT_TRUE(volley(kFacingLeft, Vector3(10, 5, 0), Vector3(), noSpread).empty());
}

} // namespace
