/*
 * The pool's first build gives the flash of each sideways bolt its texture, provided the texture
 * manager exists by then.
 */
#include "player/SideShootSideImpact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

void prepare(SideShootSideImpact& flash)
{
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture("sideboom.tga");
}

} // namespace

RingPool<SideShootSideImpact>& SideShootSideImpact::pool()
{
    static RingPool<SideShootSideImpact> flashes(kPoolSize, prepare);
    return flashes;
}
