/*
 * Runs a two-billboard explosion that lasts about ten updates. The flash is the root node and
 * carries the hit sphere, while the ring is its child and takes no part in collisions. Each update
 * grows or fades them, and the ring's fade decides when the whole object ends.
 */
#include "bosses/ShootingStarBoom.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

namespace {

void prepare(TintedBillboard& node, const char* texture) {
    if (gTextureManager)
        node.texture0 = gTextureManager->getTexture(texture);
    node.bucket = RenderBucket::Additive;
    node.halfWidth = node.halfHeight = 10.0f;
    node.previousSize[0] = node.previousSize[1] = 10.0f;
    node.renderSize[0] = node.renderSize[1] = 10.0f;
    node.colour.set(1.0f, 1.0f, 1.0f);
    node.previousColour.set(1.0f, 1.0f, 1.0f);
}

}  // namespace

ShootingStarBoom* ShootingStarBoom::create(const Vector3& position) {
    return new ShootingStarBoom(position);
}

ShootingStarBoom::ShootingStarBoom(const Vector3& position) {
    velocity = Vector3(0.0f, 0.0f, 0.0f);
    damage = 1;
    prepare(flash, "starboom.tga");
    flash.collidable = 1;
    flash.position = position;
    flash.previousPosition = position;
    prepare(ring, "starshockwave.tga");
    ring.collidable = 0;
    flash.addChild(&ring);
    CollisionSphere sphere;
    sphere.radius = 10.0f;
    collision.push_back(sphere);
    // The node keeps a pointer to this member vector, so the object must stay at its address while
    // the flash is in use.
    flash.collisionSpheres = &collision;
}

void ShootingStarBoom::update() {
    // Four updates take the half width from 10 to 12, then the fade starts. Below half brightness
    // the flash is still drawn but no longer hits.
    if (flash.halfWidth < 12.0f) {
        flash.halfWidth += 0.5f;
        flash.halfHeight += 0.5f;
    } else {
        const float c = flash.colour.x - 0.1f;
        flash.colour.set(c, c, c);
        if (c < 0.5f)
            flash.collidable = 0;
    }
    // At the full half width of 12 the radius is 12 * 10 / 13, about 9.2, inside the visible edge.
    collision[0].radius = flash.halfWidth * 10.0f / 13.0f;

    ring.halfWidth += 1.0f;
    ring.halfHeight += 1.0f;
    const float r = ring.colour.x - 0.1f;
    ring.colour.set(r, r, r);
    if (r <= 0.0f)
        flash.dead = 1;
}
