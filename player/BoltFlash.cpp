/*
 * Drives a hit flash through its sprite. start() resets the sprite at a point, and each update()
 * darkens it and, as long as fadeOut() answers true, enlarges it. Once it is black the sprite is
 * marked dead and stops growing, and the object can be started again.
 */
#include "player/BoltFlash.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

void BoltFlash::start(const Vector3& position, const std::string& texture, float halfSize, float growth,
                      float fadeStep, bool keepPreviousColour)
{
    sprite.position = position;
    sprite.previousPosition = position;
    if (gTextureManager)
        sprite.texture0 = gTextureManager->getTexture(texture);
    sprite.setFrameCount(0);
    sprite.halfSize = halfSize;
    sprite.colour = Vector3(1.0f, 1.0f, 1.0f);
    if (!keepPreviousColour)
        sprite.previousColour = sprite.colour;
    sprite.dead = 0;
    grow = growth;
    fade = fadeStep;
}

bool BoltFlash::fadeOut()
{
    // Testing red is enough because start() sets the three channels equal and they fall together.
    // With a step of 0.15, seven calls take white from 1.0 to about -0.05, and the eighth marks
    // the sprite dead.
    if (sprite.colour.x <= 0.0f) {
        sprite.dead = 1;
        return false;
    }
    sprite.colour.x -= fade;
    sprite.colour.y -= fade;
    sprite.colour.z -= fade;
    return true;
}

void BoltFlash::update()
{
    if (fadeOut())
        sprite.halfSize += grow;
}
