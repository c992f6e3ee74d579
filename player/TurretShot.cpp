/*
 * Launches aimed bolts from a shared ring and ends them with a flash and a sound. The size row
 * sets the body, the damage and the sphere together, while the aim gives only a direction, so the
 * distance to the target does not change the speed. Each bolt owns its flash, so an impact needs
 * no second pool, but a slot that hits again restarts the same flash.
 */
#include "player/TurretShot.h"

#include <cmath>

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "world/GameState.h"

namespace {

const float kHalfWidths[5] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
const float kHalfHeights[5] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f};

} // namespace

RingPool<TurretShot>& TurretShot::pool()
{
    static RingPool<TurretShot> shots(kPoolSize);
    return shots;
}

TurretShot* TurretShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& aim,
                               int sizeIndex)
{
    const int i = (sizeIndex >= 0 && sizeIndex <= 4) ? sizeIndex : 0;
    TurretShot& s = pool().next();
    // A target at the muzzle gives no direction: fly straight ahead.
    Vector3 direction = aim.isZero() ? Vector3(1.0f, 0.0f, 0.0f) : aim;
    if (!aim.isZero())
        direction.normalize();

    s.resetBody(kHalfWidths[i], kHalfHeights[i], position, previousPosition, "turret.tga");
    // acos gives only 0 to pi, so a downward aim needs the sign turned: (0, -1, 0) rolls by minus
    // half pi. The clamp keeps a rounding error just past 1 from giving NaN.
    float roll = std::acos(direction.x < -1.0f ? -1.0f : (direction.x > 1.0f ? 1.0f : direction.x));
    if (!(direction.y > 0.0f))
        roll = -roll;
    s.tilt(roll);
    s.velocity = direction * 5.0f;
    // A reused slot may still be marked dead from its last impact.
    s.body.dead = 0;
    s.body.collidable = 1;
    // Rows 0 to 4 give 50, 100, 150, 200 and 250.
    s.damage = 50 * (i + 1);
    if (s.spheres.empty()) {
        CollisionSphere sphere;
        sphere.triangle = -1;
        s.spheres.push_back(sphere);
    }
    // The half height is the shorter half side, so the ends of the streak reach beyond the sphere.
    s.spheres[0].radius = kHalfHeights[i];
    s.body.collisionSpheres = &s.spheres;
    return &s;
}

void TurretShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    // Back to where it was, so its last frame is not drawn inside the target; still collidable.
    body.dead = 1;
    body.position = body.previousPosition;
    impactFlash.start(body.previousPosition);
    if (gGame)
        gGame->addEffect(&impactFlash);
    if (gSoundManager)
        gSoundManager->playSound("sounds/turret_impact.wav");
}
