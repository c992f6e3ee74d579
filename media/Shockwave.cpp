/*
 * Shows a white additive band whose half height grows by a fixed amount per update while its
 * colour darkens. Black adds nothing in additive blending, so darkening works as fading.
 */
#include "media/Shockwave.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

Shockwave::Shockwave(const Vector3& position, int32_t grow) : node(50.0f, 10.0f), grow(grow)
{
    damage = 1;
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture("hyper_cruisershockwave.tga");
    // Previous and render sizes start equal to the real size, so the first blended frame has no
    // jump.
    node.previousSize[0] = node.renderSize[0] = 50.0f;
    node.previousSize[1] = node.renderSize[1] = 10.0f;
    node.colour.set(1.0f, 1.0f, 1.0f);
    node.previousColour.set(1.0f, 1.0f, 1.0f);
    node.position = position;
    node.previousPosition = position;
    node.collidable = 0;
    node.bucket = RenderBucket::Additive;
}

void Shockwave::update()
{
    node.halfHeight += static_cast<float>(grow);
    // Falling by 0.05 from 1, the colour reaches zero after about 20 updates and the node is
    // marked dead.
    const float red = node.colour.x - 0.05f;
    node.colour.set(red, red, red);
    if (red <= 0.0f)
        node.dead = 1;
}
