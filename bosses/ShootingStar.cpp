/*
 * Flies a star through stages chosen from its position: a straight rise while it is low and far
 * back, a swing about its target, and at z = 0 the hand-over to a ShootingStarBoom and an
 * explosion. The pulse and spin run in every stage.
 */
#include "bosses/ShootingStar.h"

#include <algorithm>

#include "bosses/ShootingStarBoom.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"
#include "world/GameState.h"

ShootingStar* ShootingStar::create(const Vector3& position, const Vector3& velocity, const Vector3& target) {
    return new ShootingStar(position, velocity, target);
}

ShootingStar::ShootingStar(const Vector3& position, const Vector3& velocity_, const Vector3& target)
    : target(target), node(1.0f, 1.0f) {
    velocity = velocity_;
    damage = 1;
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture("Shooting_Star.tga");
    node.bucket = RenderBucket::Additive;
    node.collidable = 0;
    node.position = position;
    node.previousPosition = position;
}

void ShootingStar::update() {
    Vector3& p = node.position;
    // From the spawn height of -12 at 1.5 per step, y reaches 10.5 after 15 steps, which ends the
    // rise.
    if (p.y < 10.0f && p.z < -100.0f) {
        p += velocity;
    } else if (p.z >= 0.0f) {
        gGame->addHostileActor(ShootingStarBoom::create(p));
        gGame->spawnExplosion(p, -1, true);
        node.dead = 1;
    } else {
        // No clamp on the velocity: the star swings about its target.
        velocity.x += p.x <= target.x ? 0.07f : -0.07f;
        velocity.y += p.y <= target.y ? 0.07f : -0.07f;
        velocity.z += p.z <= target.z ? 0.035f : -0.035f;
        p += velocity;
        // Only the position is held in bounds; the velocity keeps its value, so the star can stay
        // on an edge until the pull reverses it.
        p.y = std::min(std::max(p.y, -8.0f), 25.0f);
        p.x = std::min(std::max(p.x, -20.0f), 20.0f);
    }

    // The count climbs to 11 and returns to 0, adding at most 2.2 to the half size.
    if (pulseDirection > 0.0f) {
        ++pulseCount;
        if (pulseCount > 10)
            pulseDirection = -0.2f;
    } else {
        --pulseCount;
        if (pulseCount <= 0)
            pulseDirection = 0.2f;
    }

    node.rotation.rotateZ((-120.0f - p.z) * 0.005f);
    // Negative on the whole flight: the picture is only turned by half a turn.
    const float half = 0.2f * static_cast<float>(pulseCount) - (140.0f + p.z) / 15.0f;
    node.halfWidth = half;
    node.halfHeight = half;
}

void spawnShootingStar(const Vector3& target) {
    const int draw = Random::next();
    // A z of -101 lies just behind the -100 bound in update(), so the star begins with its
    // straight rise.
    const Vector3 start(static_cast<float>(draw % 40 - 20), -12.0f, -101.0f);
    gGame->addHostileActor(ShootingStar::create(start, Vector3(0.0f, 1.5f, 0.0f), target));
}
