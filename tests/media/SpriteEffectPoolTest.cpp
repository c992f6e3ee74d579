/*
 * Takes photon booms from the shared sprite pool and checks their size, their life and the order
 * in which slots are reused. The pool outlives each test, so the tests reckon from its current
 * index and never delete an effect.
 */
#include "media/SpriteEffectPool.h"

#include "EffectTextures.h"
#include "media/PhotonBoom.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteEffectPool, PhotonBoomSizesFollowTheWeaponLevel)
{
    TextureManager& textures = effectTextures();
    // The size steps up at levels 3 and 5 and then stays, so level 7 gives the same 2.0 as level
    // 5.
    const struct {
        int level;
        float halfSize;
    } cases[] = {{1, 1.2f}, {2, 1.2f}, {3, 1.6f}, {4, 1.6f}, {5, 2.0f}, {7, 2.0f}};
    for (const auto& c : cases) {
        SpriteEffect* effect = spawnPhotonBoom(Vector3(3.0f, 4.0f, 0.0f), c.level);
        EXPECT_FLOAT_EQ(effect->sprite.halfSize, c.halfSize) << c.level;
        EXPECT_EQ(effect->sprite.texture0, textures.getTexture("photonboom.tga"));
        EXPECT_FLOAT_EQ(effect->sprite.previousPosition.y, 4.0f);
        EXPECT_FLOAT_EQ(effect->grow, 0.2f);
        EXPECT_EQ(effect->getNode(), &effect->sprite);
    }
}

TEST(SpriteEffectPool, AnEffectFadesFiveTimesAndDiesInItsSeventhUpdate)
{
    effectTextures();
    SpriteEffect* effect = spawnPhotonBoom(Vector3(), 1);
    EXPECT_FALSE(effect->sprite.dead) << "a slot is taken alive";
    for (int update = 1; update <= 7; ++update) {
        effect->update();
        EXPECT_EQ(effect->sprite.dead != 0, update == 7) << update;
        if (update <= 6) {
            // The sprite keeps growing by 0.2 until it dies, reaching 1.2 + 1.2 = 2.4 in the sixth
            // update.
            EXPECT_NEAR(effect->sprite.halfSize, 1.2f + 0.2f * update, 1e-5f) << update;
        }
    }
    EXPECT_LT(effect->sprite.colour.x, 0.0f);
}

TEST(SpriteEffectPool, SlotsAreTakenInTurnFromABuiltPool)
{
    TextureManager& textures = effectTextures();
    const int before = SpriteEffectPool::currentIndex();
    SpriteEffect* first = spawnPhotonBoom(Vector3(), 1);
    // The index moves on before a slot is taken, so it names the slot used last. With 32 slots, an
    // index of 31 leads to slot 0.
    EXPECT_EQ(first, &SpriteEffectPool::entry((before + 1) % SpriteEffectPool::kSize));
    SpriteEffect* other = &SpriteEffectPool::entry((before + 2) % SpriteEffectPool::kSize);
    if (other->sprite.dead) {
        EXPECT_EQ(other->sprite.texture0, textures.getTexture("mk2boom.tga")) << "untaken slots wait, dead";
    }
    for (int i = 1; i < SpriteEffectPool::kSize; ++i)
        spawnPhotonBoom(Vector3(), 1);
    EXPECT_EQ(spawnPhotonBoom(Vector3(), 1), first) << "the 33rd takes the first again";
}

}  // namespace
