/*
 * Hands out gun flashes from a fixed ring, overwriting the oldest slot when it comes round again,
 * whether or not that flash is still alive.
 */
#include "media/GunBoomPool.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

GunBoom* GunBoomPool::pool_ = nullptr;
int GunBoomPool::index_ = 0;

GunBoom& GunBoomPool::entry(int index)
{
    if (!pool_) {
        pool_ = new GunBoom[kSize];
        // Slots not yet taken count as dead.
        for (int i = 0; i < kSize; ++i)
            pool_[i].dead = 1;
    }
    return pool_[index];
}

GunBoom* GunBoomPool::take(const Vector3& position, float size, float grow, float fade, const std::string& texture)
{
    entry(0);
    // The index moves before use, so the first flash taken is element 1, and element 0 follows
    // element 63.
    index_ = (index_ + 1) % kSize;
    GunBoom& boom = pool_[index_];
    boom.colour.set(1.0f, 1.0f, 1.0f);
    // GunBoom::update ends a flash whose previous blue is zero or less, so a value left from the
    // last use would kill the restarted flash at once.
    boom.previousColour.set(1.0f, 1.0f, 1.0f);
    boom.bucket = RenderBucket::Additive;
    boom.dead = 0;
    boom.position = position;
    boom.previousPosition = position;
    boom.size = size;
    boom.halfWidth = size;
    boom.halfHeight = size;
    // The previous size is reset too, so that no trace of the slot's last flash remains in it.
    boom.previousSize[0] = size;
    boom.previousSize[1] = size;
    boom.grow = grow;
    boom.fade = fade;
    if (gTextureManager)
        boom.texture0 = gTextureManager->getTexture(texture.empty() ? "gunboom.tga" : texture);
    return &boom;
}
