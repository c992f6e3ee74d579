/*
 * Moves an orb through three phases, one step per update(): flight toward a point fixed at
 * construction, growth into a blast, then fading until the node is marked dead. The collision
 * sphere follows the sprite's size and is switched off once the fade starts.
 */
#include "bosses/DesertBossOrb.h"

#include <cmath>

#include "engine/Globals.h"
#include "media/TextureManager.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
}

DesertBossOrb::DesertBossOrb(const Vector3& from, const Vector3& aim) : target(aim)
{
    sprite.position = from;
    sprite.previousPosition = from;
    // The player standing right on the boss gives no direction: the orb bursts where it is.
    Vector3 way = target - sprite.position;
    if (!way.isZero())
        way.normalize();
    else
        way = Vector3();
    velocity = way * kSpeed;
    if (gTextureManager)
        sprite.texture0 = gTextureManager->getTexture("impact_turret.tga");
    sprite.setFrameCount(0);
    CollisionSphere sphere;
    sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
    sphere.radius = 0.0f;
    sphere.triangle = -1;
    spheres.push_back(sphere);
    // The sprite points at this object's own vector, so the radius changes made in update() reach
    // it.
    sprite.collisionSpheres = &spheres;
    sprite.collidable = 1;
}

void DesertBossOrb::update()
{
    if (!arrived) {
        // Arrival counts within 4 units, wider than the 2-unit step, so the orb cannot jump past
        // its target.
        if ((target - sprite.position).lengthSquared() < 16.0f) {
            arrived = 1;
            return;
        }
        sprite.position += velocity;
        sprite.halfSize = 3.0f + std::sin(pulse);
        spheres[0].radius = 0.75f * sprite.halfSize;
        pulse += 0.3f;
        if (pulse > kTwoPi)
            pulse -= kTwoPi;
        return;
    }
    if (sprite.colour.x <= 0.0f) {
        sprite.dead = 1;
        return;
    }
    if (sprite.halfSize < kBlastSize) {
        sprite.halfSize += 1.0f;
        spheres[0].radius = 0.6f * sprite.halfSize;
        return;
    }
    sprite.collidable = 0;
    sprite.colour.x -= 0.1f;
    sprite.colour.y -= 0.1f;
    sprite.colour.z -= 0.1f;
}
