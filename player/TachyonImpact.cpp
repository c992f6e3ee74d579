/*
 * Holds the shared ring of hit flashes, created on first use, whose prepare function looks up the
 * flash texture if there is a texture manager.
 */
#include "player/TachyonImpact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

void prepare(TachyonImpact& flash)
{
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture("pulseboom.tga");
}

} // namespace

RingPool<TachyonImpact>& TachyonImpact::pool()
{
    static RingPool<TachyonImpact> flashes(kPoolSize, prepare);
    return flashes;
}
