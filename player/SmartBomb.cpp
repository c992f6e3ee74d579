/*
 * Runs a bomb's burst. detonate resets a pooled bomb and its rays, then each update grows the
 * sprite and its collision sphere together until the limit, and afterwards fades the colour until
 * the node is marked dead.
 */
#include "player/SmartBomb.h"

#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"

namespace {

const float kPi = 3.14159265358979f;

void prepare(SmartBomb& bomb)
{
    if (gTextureManager)
        bomb.sprite.texture0 = gTextureManager->getTexture("plasmaboom.tga");
}

} // namespace

RingPool<SmartBomb>& SmartBomb::pool()
{
    static RingPool<SmartBomb> bombs(kPoolSize, prepare);
    return bombs;
}

SmartBomb::SmartBomb()
{
    sprite.bucket = 5;
}

void SmartBomb::detonate(const Vector3& centre)
{
    // Wipes what an earlier burst left in the sprite, so the settings below have to come after it.
    sprite = Sprite();
    sprite.colour = Vector3(1.0f, 1.0f, 1.0f);
    sprite.children.clear();

    Texture* rayTexture = gTextureManager ? gTextureManager->getTexture("bombray.tga") : nullptr;
    for (SmartBombRay& ray : rays) {
        ray.texture0 = rayTexture;
        ray.position = centre;
        ray.previousPosition = centre;
        ray.rotation.setIdentity();
        ray.rotation.rotateY(kPi / 2.0f);
        const int angle = Random::next();
        ray.rotation.rotateX(2.0f * kPi * angle / 32767.0f);
        ray.previousRotation = ray.rotation;
        const int spin = Random::next();
        // A random value of 0 gives a spin of -0.05 and 32767 gives 0.05, so rays turn either way.
        ray.spin = spin * 0.1f / 32767.0f - 0.05f;
        ray.length = 30.0f;
        const int width = Random::next();
        ray.halfWidth = 0.5f + width / 65535.0f;
        // The sprite is given the address of a ray inside this bomb, so the bomb must stay where
        // it is in memory.
        sprite.addChild(&ray);
    }

    if (gTextureManager)
        sprite.texture0 = gTextureManager->getTexture("plasmaboom.tga");
    sprite.position = centre;
    sprite.previousPosition = centre;
    sprite.setFrameCount(0);

    growth = 1.7f;
    sprite.halfSize = 5.0f;
    limit = 40.0f;
    damage = 0;
    sprite.dead = 0;

    // The sphere is created once and reused by later bursts; update sets its radius.
    if (spheres.empty()) {
        CollisionSphere sphere;
        sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
        sphere.radius = 0.0f;
        sphere.triangle = -1;
        spheres.push_back(sphere);
    }
    sprite.collisionSpheres = &spheres;
    sprite.collidable = 1;
}

void SmartBomb::update()
{
    // Firepower is read again on each step, so a weapon change during the burst alters the damage.
    damage = 100 * (gPlayerShip ? gPlayerShip->getFirepower() : 0);
    if (sprite.colour.x <= 0.0f) {
        sprite.dead = 1;
        return;
    }
    // From 5, growing by 1.7, the half size passes 40 after 21 steps, at 40.7. The fade then takes
    // about ten steps, and its first one removes the rays and shrinks the sphere to 0.
    if (sprite.halfSize >= limit) {
        sprite.colour.x -= 0.1f;
        sprite.colour.y -= 0.1f;
        sprite.colour.z -= 0.1f;
        sprite.children.clear();
        spheres[0].radius = 0.0f;
    } else {
        sprite.halfSize += growth;
        spheres[0].radius = 2.0f * sprite.halfSize;
    }
}
