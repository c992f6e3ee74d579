/*
 * Gives billboard bolts their common flight. resetBody() prepares the body, registerCollision()
 * gives it a contact sphere, and update() moves it, lets flySphere() adjust the sphere and marks
 * the bolt dead outside its bounds. The sphere list belongs to the bolt and the body only points
 * to it.
 */
#include "player/BoltShot.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

void BoltShot::resetBody(float halfWidth, float halfHeight, const Vector3& position, const Vector3& previousPosition,
                         const std::string& texture)
{
    // Replaces the whole billboard, so anything set on the old one is lost: tilt and sphere must
    // be applied after this call.
    body = Billboard(halfWidth, halfHeight);
    body.previousPosition = previousPosition;
    body.position = position;
    if (gTextureManager)
        body.texture0 = gTextureManager->getTexture(texture);
    body.bucket = 5;
}

void BoltShot::tilt(float angle)
{
    body.rotation.rotateZ(angle);
    body.previousRotation = body.rotation;
}

void BoltShot::setSphere(const Vector3& centre, float radius)
{
    spheres.clear();
    CollisionSphere sphere;
    sphere.centre = centre;
    sphere.radius = radius;
    sphere.triangle = -1;
    spheres.push_back(sphere);
    // The body keeps a pointer into this object, so the bolt must stay at one address while the
    // body is in use.
    body.collisionSpheres = &spheres;
}

void BoltShot::registerCollision()
{
    // A body of half width 3 and half height 1.5 gets a sphere of radius 1 centred 1 ahead of its
    // middle.
    setSphere(Vector3(body.halfWidth * (1.0f / 3.0f), 0.0f, 0.0f), body.halfHeight * (2.0f / 3.0f));
}

void BoltShot::flySphere()
{
    // Without a registered sphere there is no element 0 to rewrite.
    if (spheres.empty())
        return;
    spheres[0].centre = Vector3(body.halfWidth * (1.0f / 3.0f), 0.0f, 0.0f);
    spheres[0].radius = body.halfHeight * (2.0f / 3.0f);
}

void BoltShot::update()
{
    body.position += velocity;
    flySphere();
    const Vector3& p = body.position;
    if (p.x > boundX || p.x < -boundX || p.y > boundY || p.y < -boundY)
        body.dead = 1;
}

void BoltShot::endFlight()
{
    body.collidable = 0;
    body.dead = 1;
}
