/*
 * Launches pulse bolts from a ring pool and ends them on a hit. launch sets damage, size and tilt
 * from the variant and velocity; impact pays the player, starts a pooled flash where the bolt is,
 * then ends the flight.
 */
#include "player/PulseGunShot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/PulseGunImpact.h"
#include "world/GameState.h"

namespace {

struct Variant {
    float damage;
    float halfWidth;
    float halfHeight;
};

// Index 0 unused: variants count from 1.
const Variant kVariants[8] = {
    {0.0f, 1.0f, 1.0f},  {7.5f, 2.0f, 0.8f},  {15.0f, 2.4f, 1.0f}, {22.5f, 2.8f, 1.2f},
    {30.0f, 1.6f, 0.6f}, {45.0f, 2.0f, 0.8f}, {60.0f, 2.4f, 1.0f}, {75.0f, 2.8f, 1.2f},
};

const float kPi = 3.14159265358979f;

} // namespace

RingPool<PulseGunShot>& PulseGunShot::pool()
{
    static RingPool<PulseGunShot> shots(kPoolSize);
    return shots;
}

PulseGunShot* PulseGunShot::launchNext(const Vector3& position, const Vector3& previousPosition,
                                       const Vector3& velocity, const std::string& texture, int variant)
{
    // With 64 elements, the 65th launch takes the first bolt again even if it is still flying.
    PulseGunShot& shot = pool().next();
    shot.launch(position, previousPosition, velocity, texture, variant);
    return &shot;
}

void PulseGunShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                          const std::string& texture, int variantIndex)
{
    // A variant outside 1 to 7 gets the size and damage of row 4, although the variant field keeps
    // the number passed in.
    const Variant& v = kVariants[(variantIndex >= 1 && variantIndex <= 7) ? variantIndex : 4];
    this->velocity = velocity;
    variant = variantIndex;
    // The cast drops the fraction: variant 1 deals 7 and variant 3 deals 22.
    damage = static_cast<int32_t>(v.damage);
    resetBody(v.halfWidth, v.halfHeight, position, previousPosition, texture);
    // Only the sign of the vertical speed counts: 30 degrees one way or the other, and no tilt for
    // a level bolt.
    if (velocity.y > 0.0f)
        tilt(kPi / 6.0f);
    else if (velocity.y < 0.0f)
        tilt(-kPi / 6.0f);
    registerCollision();
    body.collidable = 1;
}

void PulseGunShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    PulseGunImpact& flash = PulseGunImpact::pool().next();
    flash.start(body.worldPosition, "gunboom.tga", 1.0f, 0.2f, 0.15f);
    if (gGame)
        gGame->addEffect(&flash);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/gun_impact.wav");
}
