/*
 * Steps particle systems by hand and checks emission, motion, fading, removal and drawing. A
 * system keeps its particles in parallel arrays, one entry each for positions and velocities and
 * three colour bytes. An update emits on the period, then moves and fades the particles, the new
 * ones included, and may mark the system dead. Interpolation fills the render positions, and
 * updateViewPosition turns those into the corners of camera-facing squares. The flare variant runs
 * the same cycle backwards, from dark and far to bright and near.
 */
#include "media/ParticleSystem.h"

#include "engine/Random.h"
#include "media/FlareParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One fixed step of a root node, as the state runs it.
template <class System> void step(System& system)
{
    // The old position has to be stored before the update, because a burst is spread between the
    // previous and the current one.
    system.storePrevious();
    system.updateWorld();
}

TEST(ParticleSystem, BurstsComeEveryPeriodAndAPeriodOfZeroCountsAsOne)
{
    struct Case {
        uint32_t period;
        std::vector<int> burstUpdates;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, {3, 6, 9}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},  // a ground file may give 0
    };
    for (const Case& c : cases) {
        ParticleSystem system;
        system.period = c.period;
        std::vector<int> bursts;
        size_t before = 0;
        for (int update = 1; update <= 9; ++update) {
            step(system);
            // A burst shows as a rise in the count. Nine updates at the default fade are too few
            // for a particle to vanish, so no removal can hide one.
            if (system.particleCount() > before)
                bursts.push_back(update);
            before = system.particleCount();
        }
        EXPECT_EQ(bursts, c.burstUpdates) << "period " << c.period;
    }
}

TEST(ParticleSystem, ABurstIsSpreadAlongTheEmittersPath)
{
    ParticleSystem system;
    system.localSpace = 0;
    system.burst = 4;
    // With no speed the move in the birth update leaves the particles at their starting points.
    system.speed = 0.0f;
    // Nothing is emitted in the first step, so the four particles counted below belong to one
    // burst.
    system.emitting = 0;
    step(system);
    system.emitting = 1;
    system.storePrevious();
    system.position.set(8.0f, 0.0f, 0.0f);
    system.update();
    ASSERT_EQ(system.particleCount(), 4u);
    // Particle i starts i/4 of the way from the previous position to the current one: the last at
    // 8 x 3/4 = 6, and none at 8 itself.
    const float expected[4] = {0.0f, 2.0f, 4.0f, 6.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(system.positions[i].x, expected[i]) << i;
        EXPECT_FLOAT_EQ(system.positions[i].y, 0.0f) << i;
    }
}

TEST(ParticleSystem, StartsUseTheFirstTwoDrawsAndMoveInTheirBirthUpdate)
{
    // The expected start depends on the first two draws, so no other draw may come between this
    // reset and the step.
    Random::reset();
    ParticleSystem system;
    system.spread = 1.0f;
    step(system);
    ASSERT_EQ(system.particleCount(), 1u);
    // The classic sequence starts 41, 18467: a from the first draw, b from the second.
    EXPECT_NEAR(system.positions[0].x, 41.0f * 2.0f / 32767.0f - 1.0f, 1e-6f);
    // The formula maps 0 to 32767 onto -1 to 1: 41 gives about -0.9975 and 18467 about 0.1272.
    EXPECT_NEAR(system.positions[0].y, 18467.0f * 2.0f / 32767.0f - 1.0f, 1e-6f);
    EXPECT_NEAR(system.positions[0].z, 0.3f, 1e-6f) << "moved once along the frame's third axis";
    // The birth update also takes the first fade step: 255 - 7 = 248.
    EXPECT_EQ(system.colours[0], 248);
}

TEST(ParticleSystem, ParticlesLiveThirtySixUpdatesAndAnEmptyStoppedSystemDies)
{
    ParticleSystem system;
    step(system);
    // Stopping after one burst leaves a single particle whose whole life can be followed.
    system.emitting = 0;
    for (int update = 2; update <= 36; ++update) {
        step(system);
        ASSERT_EQ(system.particleCount(), 1u) << update;
        EXPECT_FALSE(system.dead) << "particles are left";
    }
    // 3 is left, less than another step of 7, so the next update removes the particle instead of
    // letting the byte wrap round.
    EXPECT_EQ(system.colours[0], 255 - 36 * 7);
    step(system);
    EXPECT_EQ(system.particleCount(), 0u);
    EXPECT_TRUE(system.dead);

    ParticleSystem kept;
    // The same empty, stopped state does not kill a system that has dieWhenEmpty off.
    kept.dieWhenEmpty = 0;
    kept.emitting = 0;
    step(kept);
    EXPECT_FALSE(kept.dead);
}

TEST(ParticleSystem, FadeStepsOutOfTheUsualRange)
{
    ParticleSystem instant;
    // The whole brightness goes in one step: 255 - 255 = 0, and 0 counts as gone.
    instant.fadeStep = 255;
    step(instant);
    EXPECT_EQ(instant.particleCount(), 0u) << "removed in the update that emitted it";

    // A fade of 0 would keep every particle for ever: it counts as 1.
    ParticleSystem slow;
    slow.fadeStep = 0;
    for (int update = 0; update < 300; ++update)
        step(slow);
    // At one step an update a particle holds 1 after 254 updates and is removed at 0 in the 255th.
    // After 300 updates the ages 1 to 254 are present, one particle each.
    EXPECT_EQ(slow.particleCount(), 254u);
}

TEST(ParticleSystem, RemovalMovesTheLastParticleIntoTheHole)
{
    ParticleSystem system;
    system.emitting = 0;
    system.dieWhenEmpty = 0;
    // At the default fade of 7 the shade 5 cannot pay another step and dies, while 100 and 200 go
    // on as 93 and 193.
    const uint8_t shades[3] = {5, 100, 200};
    for (int i = 0; i < 3; ++i) {
        const Vector3 p(static_cast<float>(i), 0.0f, 0.0f);
        // Each array must get its entry for the particle, and colours three, because one index
        // addresses them all and a removal moves that index in each.
        system.positions.push_back(p);
        system.previousPositions.push_back(p);
        system.renderPositions.push_back(p);
        system.velocities.push_back(Vector3(0.0f, 1.0f, 0.0f));
        for (int k = 0; k < 3; ++k)
            system.colours.push_back(shades[i]);
    }
    system.update();
    ASSERT_EQ(system.particleCount(), 2u);
    EXPECT_FLOAT_EQ(system.positions[0].x, 2.0f) << "the third took the first's place";
    EXPECT_FLOAT_EQ(system.positions[0].y, 1.0f) << "and was examined in the same pass";
    EXPECT_EQ(system.colours[0], 193);
    EXPECT_FLOAT_EQ(system.positions[1].x, 1.0f);
    // Byte 3 is the first colour byte of particle 1, which kept its place: 100 - 7 = 93.
    EXPECT_EQ(system.colours[3], 93);
}

TEST(ParticleSystem, DiesLeftOfThePlayArea)
{
    struct Case {
        float x;
        uint8_t dieOffScreen;
        bool dead;
    };
    // The limit itself is still inside: -120.0 lives and -120.5 dies. With dieOffScreen at 0 the
    // position does not matter.
    const Case cases[] = {{-120.5f, 1, true}, {-120.0f, 1, false}, {-500.0f, 0, false}};
    for (const Case& c : cases) {
        ParticleSystem system;
        system.dieOffScreen = c.dieOffScreen;
        system.position.set(c.x, 0.0f, 0.0f);
        step(system);
        EXPECT_EQ(system.dead != 0, c.dead) << c.x;
    }
}

TEST(ParticleSystem, CopiesCarryTheParticles)
{
    ParticleSystem prototype;
    // Values other than the defaults show that the assignment carries the settings too; the fade
    // of 3 gives 255 - 3 = 252 in the copy.
    prototype.speed = 1.5f;
    prototype.fadeStep = 3;
    step(prototype);
    ParticleSystem copy;
    copy = prototype;
    EXPECT_EQ(copy.particleCount(), 1u);
    EXPECT_FLOAT_EQ(copy.speed, 1.5f);
    EXPECT_EQ(copy.colours[0], 252);
    step(copy);
    EXPECT_EQ(copy.particleCount(), 2u);
    // Stepping the copy added nothing here, so the two do not share their arrays.
    EXPECT_EQ(prototype.particleCount(), 1u);
}

TEST(ParticleSystem, CornersFaceTheCameraInTheChosenSpace)
{
    struct Case {
        uint8_t localSpace;
        float expectedX;
    };
    // The emitter sits at x = 10; a particle at local (1, 2, 3).
    const Case cases[] = {{1, 11.0f}, {0, 1.0f}};
    for (const Case& c : cases) {
        ParticleSystem system;
        system.localSpace = c.localSpace;
        system.halfSize = 0.5f;
        system.emitting = 0;
        system.position.set(10.0f, 0.0f, 0.0f);
        system.updateWorld();
        // Storing after the update makes the emitter's previous and current positions both 10, so
        // interpolation cannot shift it.
        system.storePrevious();
        const Vector3 p(1.0f, 2.0f, 3.0f);
        // The particle is put in after the update, so it has neither moved nor faded when the
        // corners are built.
        system.positions.assign(1, p);
        system.previousPositions.assign(1, p);
        system.renderPositions.assign(1, p);
        system.velocities.assign(1, Vector3());
        system.colours.assign(3, 255);
        system.interpolate(1.0f);
        Matrix4 view;
        view.m[14] = -30.0f;  // the camera 30 units back
        system.updateViewPosition(view);
        ASSERT_EQ(system.corners.size(), 4u);
        // Corner 0 is the lower left and corner 2 the upper right, each half a unit from the
        // centre: in local space (11, 2) gives (10.5, 1.5) and (11.5, 2.5).
        EXPECT_FLOAT_EQ(system.corners[0].x, c.expectedX - 0.5f);
        EXPECT_FLOAT_EQ(system.corners[0].y, 1.5f);
        EXPECT_FLOAT_EQ(system.corners[2].x, c.expectedX + 0.5f);
        EXPECT_FLOAT_EQ(system.corners[2].y, 2.5f);
        // Corners are in eye space: the particle's z of 3 plus the view's -30.
        EXPECT_FLOAT_EQ(system.corners[1].z, -27.0f);
    }
}

TEST(ParticleSystem, InterpolationBlendsEachParticle)
{
    ParticleSystem system;
    system.speed = 1.0f;
    step(system);
    step(system);
    system.interpolate(0.25f);
    // The older particle moved from z 1 to z 2 in the last step.
    EXPECT_FLOAT_EQ(system.renderPositions[0].z, 1.25f);
}

TEST(FlareParticleSystem, ParticlesConvergeOnTheEmitterWhileTheyBrighten)
{
    FlareParticleSystem flare;
    step(flare);
    flare.emitting = 0;
    ASSERT_EQ(flare.particleCount(), 1u);
    // Born 36 x 0.3 = 10.8 away, then moved once towards the emitter.
    EXPECT_NEAR(flare.positions[0].z, 10.5f, 1e-5f);
    // Brightness starts at 0 and climbs by 7 an update, where the plain system falls from 255.
    EXPECT_EQ(flare.colours[0], 7);
    for (int update = 2; update <= 36; ++update)
        step(flare);
    ASSERT_EQ(flare.particleCount(), 1u);
    EXPECT_NEAR(flare.positions[0].z, 0.0f, 1e-4f);
    // 36 x 7 = 252 is the last value that fits a byte, so the life is again 36 updates. The start
    // distance is chosen from that count, which is why the particle arrives just as it ends.
    EXPECT_EQ(flare.colours[0], 252);
    EXPECT_FALSE(flare.dead);
    step(flare);
    EXPECT_EQ(flare.particleCount(), 0u);
    EXPECT_TRUE(flare.dead) << "no particle left and not emitting";
}

TEST(FlareParticleSystem, FadeAndPeriodOfZeroDoNotDivideByZero)
{
    FlareParticleSystem flare;
    flare.fadeStep = 0;
    flare.period = 0;
    flare.speed = 1.0f;
    step(flare);
    // It starts 255 steps of speed 1 away, and the birth update brings it one step nearer, to 254.
    ASSERT_EQ(flare.particleCount(), 1u);
    EXPECT_NEAR(flare.positions[0].z, 254.0f, 1e-3f) << "a fade of 0 counts as 1: 255 steps away";
}

}  // namespace

#include "media/Camera.h"
#include "media/Renderer.h"
#include "support/GlContext.h"

namespace {

// Drawn in the additive bucket: each particle a camera-facing square in its colour bytes.
TEST(ParticleSystem, ParticlesAreDrawnAsSquaresInTheirColour)
{
    struct Case {
        uint8_t alphaMode, colourMode;
        uint32_t bucket;
        int shade;
    };
    // After one update the bytes are 248; in alpha mode the quad is white with alpha 248, which
    // only a bucket that blends by alpha shows.
    const Case cases[] = {{0, 1, 5, 248}, {1, 1, 6, 248}, {1, 1, 5, 255}, {0, 0, 5, 255}};
    // Bucket 5 adds the colour without regard to alpha, so the white alpha-mode quad shows as 255
    // there. With colourMode 0 the bytes are not used and the quad is plain white.
    for (const Case& c : cases) {
        Renderer& renderer = GlContext::renderer();
        Camera camera;
        camera.position.set(0.0f, 0.0f, 30.0f);
        camera.storePrevious();
        camera.updateWorld();
        camera.interpolate(1.0f);
        renderer.camera = &camera;
        ParticleSystem system;
        // Without speed the particle stays at the origin, which the camera sees at the centre
        // pixel (320, 240).
        system.speed = 0.0f;
        system.halfSize = 2.0f;
        system.alphaMode = c.alphaMode;
        system.colourMode = c.colourMode;
        system.bucket = c.bucket;
        step(system);
        system.interpolate(1.0f);
        RenderList list;
        system.collect(list);
        renderer.renderFrame(list);
        EXPECT_TRUE(GlContext::pixelNear(320, 240, c.shade, c.shade, c.shade, 3))
            << int(c.alphaMode) << int(c.colourMode) << ": " << GlContext::pixel(320, 240)[0];
        // Half size 2 at distance 30: about 39 pixels; 60 pixels off centre is background.
        EXPECT_TRUE(GlContext::pixelNear(380, 240, 0, 0, 0, 3));
        // The renderer outlives this camera, so its pointer is cleared before the camera goes out
        // of scope.
        renderer.camera = nullptr;
    }
}

}  // namespace
