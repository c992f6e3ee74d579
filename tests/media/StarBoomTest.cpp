/*
 * Takes one star explosion through its two phases, growth and then fading, and checks that the
 * ring, the collision sphere and the harmful period keep pace with the flash.
 */
#include "media/StarBoom.h"

#include "EffectTextures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StarBoom, GrowsThenFadesAndHurtsUntilItsFlashIsFaint)
{
    TextureManager& textures = effectTextures();
    std::unique_ptr<StarBoom> boom(StarBoom::create(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.5f, 0.0f, 0.0f),
                                                    Vector3(0.0f, -0.1f, 0.0f)));
    EXPECT_EQ(boom->getNode(), &boom->flash);
    EXPECT_EQ(boom->flash.texture0, textures.getTexture("starboom.tga"));
    EXPECT_EQ(boom->ring.texture0, textures.getTexture("starshockwave.tga"));
    EXPECT_EQ(boom->ring.parent, &boom->flash) << "the ring moves with the flash";
    EXPECT_TRUE(boom->flash.collidable);
    EXPECT_FALSE(boom->ring.collidable);
    ASSERT_EQ(boom->flash.collisionSpheres, &boom->spheres);
    EXPECT_EQ(boom->damage, 1);

    // Growth by 0.8 while below 5: 1.8 .. 5.8 over five steps.
    for (int k = 1; k <= 5; ++k) {
        boom->update();
        EXPECT_NEAR(boom->flash.halfWidth, 1.0f + 0.8f * k, 1e-5f);
        EXPECT_FLOAT_EQ(boom->flash.colour.x, 1.0f);
    }
    // The collision sphere has to follow the visible size, or the explosion would hurt at a
    // different distance from the one shown.
    EXPECT_FLOAT_EQ(boom->spheres[0].radius, boom->flash.halfWidth);
    EXPECT_NEAR(boom->flash.position.x, 1.0f + 0.5f * 5, 1e-5f);
    // The first move still uses a vertical speed of 0, so five moves add up to -0.1 x 10 = -1.
    // Accelerating first would give -1.5.
    EXPECT_NEAR(boom->flash.position.y, -0.1f * (0 + 1 + 2 + 3 + 4), 1e-5f) << "velocity gains the acceleration after moving";
    EXPECT_NEAR(boom->ring.halfWidth, 1.5f + 0.9f * 5, 1e-5f);
    EXPECT_NEAR(boom->ring.colour.x, 1.0f - 0.09f * 5, 1e-5f);

    // Then the flash fades by 0.1: harmless below 0.3, dead at 0 or below.
    int steps = 0;
    // The limit of 20 ends the loop if the flash never dies.
    while (!boom->flash.dead && steps < 20) {
        boom->update();
        ++steps;
        const float red = boom->flash.colour.x;
        EXPECT_EQ(boom->flash.collidable != 0, red >= 0.3f) << red;
    }
    EXPECT_TRUE(boom->flash.dead);
    // Taking 0.1 from 1 ten times in floating point may leave a tiny rest above 0, and then an
    // eleventh step is needed.
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 11);
    boom->kill();
}

}  // namespace
