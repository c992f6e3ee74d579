#include "world/BillboardShot.h"

#include <algorithm>
#include <new>

#include "media/TextureManager.h"

namespace {
const unsigned kAdditiveBucket = 5;
}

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
    billboard.bucket = kAdditiveBucket;
    billboard.collidable = 1;
    billboard.dead = 0;
}

void BillboardShot::update()
{
    // The box uses where the shot stood before this step.
    const Vector3 before = billboard.worldPosition;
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
    spheres.clear();
    CollisionSphere sphere;
    sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
    sphere.radius = std::min(billboard.halfWidth, billboard.halfHeight);
    sphere.triangle = -1;
    spheres.push_back(sphere);
    billboard.collisionSpheres = &spheres;
    billboard.collidable = 1;
}

BillboardShot* createBillboardShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                   const ShotDefinition& definition, const std::string& texture)
{
    return new (std::nothrow) BillboardShot(position, velocity, acceleration, definition, texture);
}
