/*
 * Runs a shot made of two additive billboards: a flash that moves, grows and then fades, and a
 * ring attached to it as a child. The constructor prepares both and ties one collision sphere to
 * the flash. Each update then moves the flash, changes sizes and colours, and fits the sphere to
 * the flash.
 */
#include "media/StarBoom.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

namespace {

void prepare(TintedBillboard& node, const char* texture, float half)
{
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture(texture);
    // Current, previous and render sizes start equal; otherwise the first frames would blend from
    // the default size of 1.0.
    node.halfWidth = node.halfHeight = half;
    node.previousSize[0] = node.previousSize[1] = half;
    node.renderSize[0] = node.renderSize[1] = half;
    node.colour.set(1.0f, 1.0f, 1.0f);
    node.previousColour.set(1.0f, 1.0f, 1.0f);
    node.bucket = RenderBucket::Additive;
}

}  // namespace

StarBoom* StarBoom::create(const Vector3& position, const Vector3& velocity, const Vector3& acceleration)
{
    return new StarBoom(position, velocity, acceleration);
}

StarBoom::StarBoom(const Vector3& position, const Vector3& velocity, const Vector3& acceleration)
    : acceleration(acceleration)
{
    this->velocity = velocity;
    damage = 1;
    prepare(flash, "starboom.tga", 1.0f);
    flash.position = position;
    flash.previousPosition = position;
    flash.collidable = 1;
    prepare(ring, "starshockwave.tga", 1.5f);
    ring.collidable = 0;
    flash.addChild(&ring);
    CollisionSphere sphere;
    sphere.radius = 1.0f;
    spheres.push_back(sphere);
    // The flash points into this object's own vector, so the two must live equally long.
    flash.collisionSpheres = &spheres;
}

void StarBoom::update()
{
    // The move uses the velocity from before this step's acceleration.
    flash.position += velocity;
    velocity += acceleration;
    // Growing from 1.0 to 5.0 takes about five steps, and only then does the flash start to fade.
    if (flash.halfWidth < 5.0f) {
        flash.halfWidth += 0.8f;
        flash.halfHeight += 0.8f;
    } else {
        const float red = flash.colour.x - 0.1f;
        flash.colour.set(red, red, red);
        if (red <= 0.0f)
            flash.dead = 1;
        // Collision ends below 0.3, a few steps before the flash dies at zero.
        if (red < 0.3f)
            flash.collidable = 0;
    }
    ring.halfWidth += 0.9f;
    ring.halfHeight += 0.9f;
    const float ringRed = ring.colour.x - 0.09f;
    ring.colour.set(ringRed, ringRed, ringRed);
    spheres[0].radius = flash.halfWidth;
}
