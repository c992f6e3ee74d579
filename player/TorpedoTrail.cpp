/*
 * Runs pooled bursts that swell to a limit and then darken until they die. A start takes the next
 * slot of the ring and sets its position, size, damage and colour again, since the slot may carry
 * the end state of an earlier burst. Each update then either grows the sprite, darkens it or marks
 * it dead.
 */
#include "player/TorpedoTrail.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {

struct Kind {
    float radius, limit;
    int damage;
};

const Kind kKinds[2] = {{3.0f, 6.0f, 1100}, {4.0f, 9.0f, 1650}};

void prepare(TorpedoTrail& burst)
{
    if (gTextureManager)
        burst.sprite.texture0 = gTextureManager->getTexture("plasmaboom.tga");
}

} // namespace

RingPool<TorpedoTrail>& TorpedoTrail::pool()
{
    static RingPool<TorpedoTrail> bursts(kPoolSize, prepare);
    return bursts;
}

TorpedoTrail* TorpedoTrail::start(const Vector3& position, int kind)
{
    // Only kind 1 picks the large row; other values get the small one.
    const Kind& k = kKinds[kind == 1 ? 1 : 0];
    TorpedoTrail& burst = pool().next();
    burst.variant = kind;
    if (gTextureManager)
        burst.sprite.texture0 = gTextureManager->getTexture("plasmaboom.tga");
    burst.sprite.position = position;
    burst.sprite.previousPosition = position;
    burst.sprite.setFrameCount(1);
    burst.sprite.colour = Vector3(1.0f, 1.0f, 1.0f);
    burst.growth = 1.0f;
    burst.sprite.halfSize = k.radius;
    burst.limit = k.limit;
    burst.damage = k.damage;
    burst.sprite.dead = 0;
    // A slot keeps its sphere when it is reused, so it is added just once. update relies on
    // spheres[0] being there.
    if (burst.spheres.empty()) {
        CollisionSphere sphere;
        sphere.triangle = -1;
        burst.spheres.push_back(sphere);
    }
    burst.sprite.collisionSpheres = &burst.spheres;
    burst.sprite.collidable = 1;
    return &burst;
}

void TorpedoTrail::update()
{
    // The sphere lags the drawn radius by one step.
    spheres[0].radius = 0.7f * sprite.halfSize;
    // Red stands for all three channels, which start equal and fall together. A small burst first
    // grows from 3 to 6 in three steps, then loses 0.2 of its colour a step.
    if (sprite.colour.x <= 0.0f) {
        sprite.dead = 1;
    } else if (sprite.halfSize >= limit) {
        sprite.colour.x -= 0.2f;
        sprite.colour.y -= 0.2f;
        sprite.colour.z -= 0.2f;
    } else {
        sprite.halfSize += growth;
    }
}
