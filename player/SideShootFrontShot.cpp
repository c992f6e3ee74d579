/*
 * Launches diagonal bolts from a ring pool and ends them on a hit. Damage and size are fixed, so
 * the level is stored without changing either; impact pays the player, shows a pooled flash and
 * ends the flight.
 */
#include "player/SideShootFrontShot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/SideShootFrontImpact.h"
#include "world/GameState.h"

namespace {

const float kPi = 3.14159265358979f;

} // namespace

RingPool<SideShootFrontShot>& SideShootFrontShot::pool()
{
    static RingPool<SideShootFrontShot> shots(kPoolSize);
    return shots;
}

SideShootFrontShot* SideShootFrontShot::launchNext(const Vector3& position, const Vector3& previousPosition,
                                                   const Vector3& velocity, const std::string& texture, int level)
{
    SideShootFrontShot& shot = pool().next();
    shot.launch(position, previousPosition, velocity, texture, level);
    return &shot;
}

void SideShootFrontShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                                const std::string& texture, int shotLevel)
{
    this->velocity = velocity;
    damage = 250;
    level = shotLevel;
    resetBody(1.5f, 1.5f, position, previousPosition, texture);
    // The bolt leans 45 degrees by the sign of its vertical speed; a speed of exactly 0 counts as
    // downward.
    tilt(velocity.y > 0.0f ? kPi / 4.0f : -kPi / 4.0f);
    body.collidable = 1;
    // Must follow resetBody, because the sphere's radius is read from the body's size.
    registerCollision();
}

void SideShootFrontShot::registerCollision()
{
    // The smaller half extent keeps the sphere within the bolt's outline; launch passes 1.5 for
    // both, so the radius is 1.5.
    setSphere(Vector3(0.0f, 0.0f, 0.0f), body.halfWidth < body.halfHeight ? body.halfWidth : body.halfHeight);
}

void SideShootFrontShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    SideShootFrontImpact& flash = SideShootFrontImpact::pool().next();
    flash.start(body.worldPosition, "front_sideboom.tga", 1.0f, 0.2f, 0.15f, true);
    if (gGame)
        gGame->addEffect(&flash);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/side_impact.wav");
}
