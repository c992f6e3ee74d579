/*
 * The pool's first build gives each hit flash its texture, provided the texture manager exists by
 * then.
 */
#include "player/PulseGunImpact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

void prepare(PulseGunImpact& flash)
{
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture("gunboom.tga");
}

} // namespace

RingPool<PulseGunImpact>& PulseGunImpact::pool()
{
    static RingPool<PulseGunImpact> flashes(kPoolSize, prepare);
    return flashes;
}
