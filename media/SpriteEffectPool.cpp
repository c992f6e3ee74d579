/*
 * Hands out sprite effects from a ring of slots. next builds the ring through entry and moves
 * index_ on, overwriting the oldest slot even if its effect is still alive.
 */
#include "media/SpriteEffectPool.h"

#include "engine/Globals.h"
#include "media/PhotonBoom.h"
#include "media/TextureManager.h"

SpriteEffect* SpriteEffectPool::pool_ = nullptr;
int SpriteEffectPool::index_ = 0;

SpriteEffect& SpriteEffectPool::entry(int index)
{
    if (!pool_) {
        // Kept until exit, like every pool.
        pool_ = new SpriteEffect[kSize];
        // Logic tests run without a texture manager.
        Texture* texture = gTextureManager ? gTextureManager->getTexture("mk2boom.tga") : nullptr;
        for (int i = 0; i < kSize; ++i) {
            pool_[i].sprite.dead = 1;
            pool_[i].sprite.texture0 = texture;
        }
    }
    return pool_[index];
}

SpriteEffect& SpriteEffectPool::next()
{
    entry(0);
    // The index moves before it is used, so the first call returns slot 1, and slot 0 follows slot
    // 31.
    index_ = (index_ + 1) % kSize;
    return pool_[index_];
}

SpriteEffect* spawnPhotonBoom(const Vector3& position, int weaponLevel)
{
    SpriteEffect& slot = SpriteEffectPool::next();
    // The slot keeps its own type, so its update is SpriteEffect's, whatever PhotonBoom defines.
    slot = PhotonBoom(position, weaponLevel);
    return &slot;
}
