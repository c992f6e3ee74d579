/*
 * Builds a homing shot from a Launch record and retires it outside the field. boltLaunch rolls the
 * random values, and the protected constructor copies the record into the trail node, which then
 * flies by itself. AnnorPlasma reuses that constructor with its own record.
 */
#include "bosses/AnnorBolt.h"

#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

std::vector<CollisionSphere> annorBoltSpheres;

namespace {
const int kCountdownBase[3] = {35, 40, 40};
const float kSpeed[3] = {1.9f, 2.3f, 2.7f};
}  // namespace

AnnorBolt::Launch AnnorBolt::boltLaunch(int difficulty) {
    if (annorBoltSpheres.empty()) {
        CollisionSphere sphere;
        sphere.radius = 0.6f;
        sphere.triangle = -1;
        annorBoltSpheres.push_back(sphere);
    }
    // The countdown first, then the two components of the start velocity.
    const int extra = Random::next() % 40;
    // Separate statements fix the order of the two draws.
    const float ux = Random::unit();
    const float uy = Random::unit();
    // Difficulty indexes three-entry tables, so it must be 0 to 2. At difficulty 1, an extra of 12
    // gives a countdown of 52.
    return Launch{"plasma_blue.tga",         1.0f, kCountdownBase[difficulty] + extra, 0.87f, kSpeed[difficulty],
                  Vector3(2.0f * ux, 4.0f * uy - 2.0f, 0.0f), &annorBoltSpheres};
}

AnnorBolt::AnnorBolt(int difficulty) : AnnorBolt(boltLaunch(difficulty)) {}

AnnorBolt::AnnorBolt(const Launch& launch) {
    if (gTextureManager)
        trail.texture0 = gTextureManager->getTexture(launch.texture);
    trail.size = launch.width;
    trail.pointsPerStep = 4;
    trail.homingCountdown = launch.countdown;
    trail.motion.blend = launch.blend;
    trail.motion.speed = launch.speed;
    trail.motion.direction = launch.velocity;
    // With no game or no ship the target is null.
    trail.motion.target = gGame && gGame->ship ? gGame->ship->getNode() : nullptr;
    trail.collisionSpheres = launch.spheres;
    trail.collidable = 1;
    velocity = launch.velocity;
    damage = 1;
}

void AnnorBolt::update() {
    const Vector3& at = trail.worldPosition;
    if (at.x > 60.0f || at.x < -60.0f || at.y > 40.0f || at.y < -40.0f)
        trail.dead = 1;
}

// Overwrites both point lists, so no old point stretches the tail across the screen.
void AnnorBolt::resetTrail(const Vector3& at) {
    for (Vector3& point : trail.history)
        point = at;
    for (Vector3& point : trail.interpolated)
        point = at;
}
