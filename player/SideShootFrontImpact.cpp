/*
 * The pool's first build gives each diagonal bolt's flash its texture, provided the texture
 * manager exists by then.
 */
#include "player/SideShootFrontImpact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

void prepare(SideShootFrontImpact& flash)
{
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture("front_sideboom.tga");
}

} // namespace

RingPool<SideShootFrontImpact>& SideShootFrontImpact::pool()
{
    static RingPool<SideShootFrontImpact> flashes(kPoolSize, prepare);
    return flashes;
}
