/*
 * Builds a non-colliding additive billboard, then widens it by growth and dims it at each update()
 * until it is black and marked dead.
 */
#include "bosses/GunShockwave.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

GunShockwave* GunShockwave::create(const Vector3& position, int32_t growth)
{
    return new GunShockwave(position, growth);
}

GunShockwave::GunShockwave(const Vector3& position, int32_t growth_) : node(10.0f, 10.0f), growth(growth_)
{
    damage = 1;
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture("gunshockwave.tga");
    node.bucket = RenderBucket::Additive;
    node.previousSize[0] = node.renderSize[0] = 10.0f;
    node.previousSize[1] = node.renderSize[1] = 10.0f;
    node.colour.set(1.0f, 1.0f, 1.0f);
    node.previousColour.set(1.0f, 1.0f, 1.0f);
    node.position = position;
    node.previousPosition = position;
    node.collidable = 0;
}

void GunShockwave::update()
{
    node.halfWidth += static_cast<float>(growth);
    node.halfHeight += static_cast<float>(growth);
    // The channels stay equal, so one value decides the end. From 1.0 it lasts about 20 steps, in
    // which a growth of 2 adds about 40 to each half size.
    const float c = node.colour.x - 0.05f;
    node.colour.set(c, c, c);
    if (c <= 0.0f)
        node.dead = 1;
}
