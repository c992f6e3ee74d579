/*
 * Supplies one shared ring of Mk2 hit flashes, built on the first call, with prepare setting a
 * flash's texture if a texture manager exists.
 */
#include "player/Mk2Impact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

void prepare(Mk2Impact& flash)
{
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture("mk2boom.tga");
}

} // namespace

RingPool<Mk2Impact>& Mk2Impact::pool()
{
    static RingPool<Mk2Impact> flashes(kPoolSize, prepare);
    return flashes;
}
