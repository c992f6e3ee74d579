/*
 * Sets up the bolts fired up or down and ends them on a hit. The level selects width and damage,
 * while impact pays the player, starts a pooled flash and ends the flight.
 */
#include "player/SideShootSideShot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/SideShootSideImpact.h"
#include "world/GameState.h"

namespace {

const float kPi = 3.14159265358979f;
const float kHalfWidths[5] = {1.0f, 1.0f, 1.3f, 1.3f, 1.6f};
const int kDamages[5] = {250, 250, 375, 375, 500};

} // namespace

RingPool<SideShootSideShot>& SideShootSideShot::pool()
{
    static RingPool<SideShootSideShot> shots(kPoolSize);
    return shots;
}

void SideShootSideShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                               const std::string& texture, int shotLevel)
{
    // Levels 1 to 5 map to rows 0 to 4; any other level uses row 0, with damage 250.
    const int row = (shotLevel >= 1 && shotLevel <= 5) ? shotLevel - 1 : 0;
    this->velocity = velocity;
    level = shotLevel;
    damage = kDamages[row];
    resetBody(kHalfWidths[row], 1.3f, position, previousPosition, texture);
    tilt(velocity.y > 0.0f ? kPi / 2.0f : -kPi / 2.0f);
    body.collidable = 1;
    registerCollision();
}

void SideShootSideShot::registerCollision()
{
    // The radius follows the height, not the width: launch always passes 1.3, so it is about 1.18
    // at every level.
    setSphere(Vector3(0.0f, 0.0f, 0.0f), body.halfHeight * 0.9090909f);
}

void SideShootSideShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    SideShootSideImpact& flash = SideShootSideImpact::pool().next();
    flash.start(body.worldPosition, "sideboom.tga", 1.0f, 0.2f, 0.15f);
    if (gGame)
        gGame->addEffect(&flash);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/side_impact.wav");
}
