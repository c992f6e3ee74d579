/*
 * Flies an enemy shot step by step and settles how shots end, by leaving the play box or by
 * touching the ground. The constructor copies what it needs from the definition, update moves the
 * shot, and setupCollision gives it a single sphere. Every ending only sets the node's dead flag;
 * the game that lists the shot removes it later.
 */
#include "world/BillboardShot.h"

#include <algorithm>
#include <new>

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "engine/Random.h"
#include "media/StarBoom.h"
#include "media/TextureManager.h"
#include "world/GameState.h"

// Position and previous position start out equal, so the first drawn frame does not slide in from
// elsewhere.
BillboardShot::BillboardShot(const Vector3& position, const Vector3& velocity_, const Vector3& acceleration_,
                             const ShotDefinition& definition, const std::string& texture)
    : billboard(definition.sizeX, definition.sizeY), acceleration(acceleration_)
{
    velocity = velocity_;
    damage = definition.damage;
    collisionKind = 0;
    billboard.position = position;
    billboard.previousPosition = position;
    billboard.texture0 = gTextureManager->getTexture(texture);
    billboard.bucket = RenderBucket::Additive;
    billboard.collidable = 1;
    billboard.dead = 0;
}

void BillboardShot::update()
{
    // The box uses where the shot stood before this step.
    const Vector3 before = billboard.worldPosition;
    // The shot moves before it accelerates: velocity 1 with acceleration 0.1 gives moves of 1, 1.1
    // and 1.2.
    billboard.position += velocity;
    velocity += acceleration;
    boxTest(before);
}

void BillboardShot::boxTest(const Vector3& p)
{
    if (p.x > 60.0f || p.x < -60.0f || p.y > 40.0f || p.y < -40.0f)
        billboard.dead = 1;
}

void BillboardShot::setupCollision()
{
    // Cleared first, so a repeated call still leaves one sphere. The billboard keeps a pointer to
    // this member, so the shot must stay at its address.
    spheres.clear();
    CollisionSphere sphere;
    sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
    sphere.radius = std::min(billboard.halfWidth, billboard.halfHeight);
    sphere.triangle = -1;
    spheres.push_back(sphere);
    billboard.collisionSpheres = &spheres;
    billboard.collidable = 1;
}

void BillboardShot::groundReaction(Shot& shot)
{
    Node* node = shot.getNode();
    switch (shot.collisionKind) {
    case Shot::kGroundVanish:
        node->dead = 1;
        break;
    case Shot::kGroundExplode:
        gGame->spawnExplosion(node->position + Vector3(0.0f, 2.0f, 2.0f), 5, true);
        node->dead = 1;
        break;
    case Shot::kGroundStarBurst: {
        const float u = Random::unit();
        const Vector3 at = node->position + Vector3(0.0f, 4.0f, 1.0f + 4.0f * u);
        // With no boom to be had, the shot still dies below.
        if (StarBoom* boom = StarBoom::create(at, Vector3(), Vector3()))
            gGame->addHostileActor(boom);
        node->dead = 1;
        break;
    }
    default:
        break; // flies through the ground
    }
}

BillboardShot* createBillboardShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                   const ShotDefinition& definition, const std::string& texture)
{
    // Returns null when memory runs out, so the caller must check.
    return new (std::nothrow) BillboardShot(position, velocity, acceleration, definition, texture);
}
