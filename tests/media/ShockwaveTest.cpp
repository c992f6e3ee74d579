/*
 * Follows one shockwave from its starting values through twenty updates to its death.
 */
#include "media/Shockwave.h"

#include "EffectTextures.h"
#include "media/RenderBucket.h"

#include <gtest/gtest.h>

namespace {

TEST(Shockwave, OpensOverTwentyStepsWhileItFades)
{
    TextureManager& textures = effectTextures();
    Shockwave wave(Vector3(5.0f, 6.0f, 0.0f), 2);
    EXPECT_EQ(wave.getNode(), &wave.node);
    EXPECT_EQ(wave.node.texture0, textures.getTexture("hyper_cruisershockwave.tga"));
    EXPECT_EQ(wave.node.bucket, RenderBucket::Additive);
    EXPECT_FALSE(wave.node.collidable);
    EXPECT_EQ(wave.damage, 1);
    EXPECT_FLOAT_EQ(wave.node.previousPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(wave.node.renderSize[0], 50.0f);
    // The half height grows by 2 an update, from 12 after the first to 50 after the twentieth,
    // where it equals the fixed half width. The wave must die in exactly that update.
    for (int k = 1; k <= 20; ++k) {
        wave.update();
        EXPECT_FLOAT_EQ(wave.node.halfHeight, 10.0f + 2.0f * k);
        EXPECT_FLOAT_EQ(wave.node.halfWidth, 50.0f);
        EXPECT_EQ(wave.node.dead != 0, k == 20) << k;
    }
    // Killing a wave that is already dead must leave it dead.
    wave.kill();
    EXPECT_TRUE(wave.node.dead);
}

}  // namespace
