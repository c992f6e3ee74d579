/*
 * Flies a torpedo that carries no damage and hands over to a TorpedoTrail when it ends. launch
 * prepares a pooled torpedo, update picks targets and counts down its life, and burst starts the
 * trail in the torpedo's kind. Both ways of ending, impact and running out of life, go through
 * burst and mark the node dead.
 */
#include "player/PlasmaTorpedo.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "player/TorpedoTrail.h"
#include "world/GameState.h"

namespace {

const float kSizes[2] = {0.83f, 1.15f};

} // namespace

RingPool<PlasmaTorpedo>& PlasmaTorpedo::pool()
{
    static RingPool<PlasmaTorpedo> torpedoes(kPoolSize);
    return torpedoes;
}

void PlasmaTorpedo::launch(const Vector3& position, const Vector3& previousPosition, int torpedoKind)
{
    // Anything but 1 counts as small, which keeps the index into kSizes within range.
    kind = torpedoKind == 1 ? 1 : 0;
    damage = 0;
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture("plasma.tga");
    node.previousPosition = previousPosition;
    node.previousWorldPosition = previousPosition;
    node.position = position;
    node.worldPosition = position;
    node.collidable = 1;
    node.dead = 0;
    node.size = kSizes[kind];
    node.pointsPerStep = 4;
    node.steerSpeed = 1.5f;
    node.velocity = Vector3();
    node.inertia = 0.9f;
    life = 80;
    node.target = gGame ? &gGame->noTarget : nullptr;
    // The vector survives from flight to flight, so the sphere is added once. Its radius is set at
    // each launch because the kind may change: 0.581 for small, 0.805 for large.
    if (spheres.empty()) {
        CollisionSphere sphere;
        sphere.triangle = -1;
        spheres.push_back(sphere);
    }
    spheres[0].radius = 0.7f * node.size;
    // Points into this same object, so a torpedo must not be copied or moved while its node is in
    // use.
    node.collisionSpheres = &spheres;
}

void PlasmaTorpedo::update()
{
    Node*& target = node.target;
    // Besides a missing or dead target, one beyond x = 55 is dropped in mid-flight. The test
    // precedes the countdown, so from a life of 80 it applies in updates 12 to 40.
    if (gGame && (!target || target->dead || (target->worldPosition.x > 55.0f && life > 40 && life < 70)))
        target = gGame->getNearestTarget();
    if (--life < 1) {
        burst();
        node.dead = 1;
    }
}

void PlasmaTorpedo::checkTarget()
{
    // Replaces only a missing or dead target; unlike update(), it has no distance rule and leaves
    // life alone.
    if (gGame && (!node.target || node.target->dead))
        node.target = gGame->getNearestTarget();
}

void PlasmaTorpedo::burst()
{
    TorpedoTrail* trail = TorpedoTrail::start(node.worldPosition, kind);
    if (gGame)
        gGame->addPlayerShot(trail);
}

void PlasmaTorpedo::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    burst();
    node.dead = 1;
    node.collidable = 0;
    if (gSoundManager)
        gSoundManager->playSound("sounds/torpedo_impact.wav");
}
