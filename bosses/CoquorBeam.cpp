/*
 * Moves a beam that grows in width but not in height, and ends it by fading rather than by
 * contact. The constructor takes size and growth from the shot definition; each update then ages,
 * fades, moves and widens the beam and lays its hit spheres again to match.
 */
#include "bosses/CoquorBeam.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

namespace {

void place(CollisionSphere& sphere, float x, float radius)
{
    sphere.centre.set(x, 0.0f, 0.0f);
    sphere.radius = radius;
    sphere.triangle = -1;
}

}  // namespace

CoquorBeam* CoquorBeam::create(const Vector3& position, const Vector3& velocity, const ShotDefinition& definition,
                               const std::string& texture)
{
    return new CoquorBeam(position, velocity, definition, texture);
}

CoquorBeam::CoquorBeam(const Vector3& position, const Vector3& velocity_, const ShotDefinition& definition,
                       const std::string& texture)
    : growth(definition.changeSizeX), node(definition.sizeX, definition.sizeY)
{
    velocity = velocity_;
    damage = 1;
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture(texture);
    node.bucket = RenderBucket::Additive;
    node.previousSize[0] = node.renderSize[0] = definition.sizeX;
    node.previousSize[1] = node.renderSize[1] = definition.sizeY;
    node.colour.set(1.0f, 1.0f, 1.0f);
    node.previousColour.set(1.0f, 1.0f, 1.0f);
    node.position = position;
    node.previousPosition = position;
    node.previousRotation = node.rotation;
    buildCollision();
}

void CoquorBeam::buildCollision()
{
    const float w = node.halfWidth;
    const float h = node.halfHeight;
    node.collidable = 1;
    collision.clear();
    // Sized once here; update overwrites the seven entries by index and relies on them being
    // there.
    collision.resize(kSpheres);
    place(collision[0], 0.0f, w);
    place(collision[1], w / 2.0f, w / 2.0f);
    place(collision[2], -w / 2.0f, w / 2.0f);
    place(collision[3], w / 2.0f, h);
    place(collision[4], w / 6.0f, h);
    place(collision[5], -w / 2.0f, h);
    place(collision[6], -w / 6.0f, h);
    node.collisionSpheres = &collision;
}

void CoquorBeam::update()
{
    ++age;
    // The colour loses 0.15 a step from age 20: six steps leave 0.1, and the seventh, at age 26,
    // takes it below zero and ends the beam.
    if (age >= 20) {
        const float c = node.colour.x - 0.15f;
        node.colour.set(c, c, c);
        if (c <= 0.0f)
            node.dead = 1;
    }
    node.position += velocity;
    node.halfWidth += growth;
    const float w = node.halfWidth;
    const float h = node.halfHeight;
    // The spheres sit at fractions of the half width, so they spread as it grows: at w = 6 the
    // four of radius h are at 3, 1, -3 and -1.
    place(collision[0], 0.0f, w);
    place(collision[1], w / 3.0f, w / 3.0f);
    place(collision[2], -w / 3.0f, w / 3.0f);
    place(collision[3], w / 2.0f, h);
    place(collision[4], w / 6.0f, h);
    place(collision[5], -w / 2.0f, h);
    place(collision[6], -w / 6.0f, h);
}
