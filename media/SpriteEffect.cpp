/*
 * Dims and enlarges its sprite each step until red is used up, then marks it dead.
 */
#include "media/SpriteEffect.h"

void SpriteEffect::update()
{
    if (sprite.colour.x > 0.0f) {
        sprite.colour.x -= 0.2f;
        sprite.colour.y -= 0.2f;
        sprite.colour.z -= 0.2f;
        sprite.halfSize += grow;
    } else {
        sprite.dead = 1;
    }
}
