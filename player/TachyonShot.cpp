/*
 * Takes the next bolt from a shared ring, shapes it from the table row of its variant and, on a
 * hit, puts a flash and a sound in its place. A launch sets the body's size before it registers
 * the collision sphere, because the radius is taken from that size. An impact runs the base class
 * first, then starts a pooled flash at the body's position and ends the flight.
 */
#include "player/TachyonShot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/TachyonImpact.h"
#include "world/GameState.h"

namespace {

struct Variant {
    float halfWidth, halfHeight, damage;
};

// Rows 1 to 4 raise the damage by 325 each; row 0 is never picked by launch.
const Variant kVariants[5] = {
    {1.0f, 1.0f, 0.0f}, {2.5f, 0.7f, 325.0f}, {2.5f, 1.0f, 650.0f}, {2.5f, 1.3f, 975.0f}, {3.75f, 2.0f, 1300.0f}};

} // namespace

RingPool<TachyonShot>& TachyonShot::pool()
{
    static RingPool<TachyonShot> shots(kPoolSize);
    return shots;
}

TachyonShot* TachyonShot::launchNext(const Vector3& position, const Vector3& previousPosition,
                                     const Vector3& velocity, float roll, const std::string& texture, int variant)
{
    TachyonShot& shot = pool().next();
    shot.launch(position, previousPosition, velocity, roll, texture, variant);
    return &shot;
}

void TachyonShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                         float roll, const std::string& texture, int variantIndex)
{
    // A variant outside 1 to 4 falls back to row 1, which keeps the index inside the table.
    const Variant& v = kVariants[(variantIndex >= 1 && variantIndex <= 4) ? variantIndex : 1];
    this->velocity = velocity;
    variant = variantIndex;
    damage = static_cast<int32_t>(v.damage);
    resetBody(v.halfWidth, v.halfHeight, position, previousPosition, texture);
    if (roll != 0.0f)
        tilt(roll);
    registerCollision();
    body.collidable = 1;
}

void TachyonShot::registerCollision()
{
    // The longer half side: a bolt of 2.5 by 1.0 gets a radius of 2.5.
    const float radius = body.halfWidth > body.halfHeight ? body.halfWidth : body.halfHeight;
    setSphere(Vector3(0.0f, 0.0f, 0.0f), radius);
}

void TachyonShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    TachyonImpact& flash = TachyonImpact::pool().next();
    flash.start(body.worldPosition, "pulseboom.tga", 1.0f, 0.2f, 0.15f);
    if (gGame)
        gGame->addEffect(&flash);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/pulse_impact.wav");
}
