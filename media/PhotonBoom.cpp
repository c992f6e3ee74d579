/*
 * Prepares an impact sprite whose half size grows with weapon level: 1.2 up to level 2, 1.6 up to
 * 4, then 2.0.
 */
#include "media/PhotonBoom.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

PhotonBoom::PhotonBoom(const Vector3& position, int weaponLevel)
{
    if (gTextureManager)
        sprite.texture0 = gTextureManager->getTexture("photonboom.tga");
    sprite.position = position;
    sprite.previousPosition = position;
    sprite.setFrameCount(0);
    grow = 0.2f;
    sprite.halfSize = weaponLevel <= 2 ? 1.2f : weaponLevel <= 4 ? 1.6f : 2.0f;
}
