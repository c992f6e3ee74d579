/*
 * Runs Mk2 bolts from a shared pool: launchNext takes the next slot, and launch sets it up from
 * the variant table. On a hit, impact leaves a flash from the separate Mk2Impact pool at the
 * bolt's position and then ends the flight. The stored variant links the two, since it picks the
 * flash size as well.
 */
#include "player/Mk2Shot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/Mk2Impact.h"
#include "world/GameState.h"

namespace {

struct Variant {
    float damage, halfWidth, halfHeight, flashSize;
};

const Variant kVariants[4] = {
    {0.0f, 1.0f, 1.0f, 1.0f}, {120.0f, 2.5f, 0.7f, 1.5f}, {180.0f, 3.0f, 1.0f, 1.8f}, {240.0f, 3.5f, 1.3f, 2.0f}};

const Variant& variantOf(int variant)
{
    // Numbers outside 1 to 3 fall back to variant 1, so row 0 is never returned and only lets
    // variants index the table directly.
    return kVariants[(variant >= 1 && variant <= 3) ? variant : 1];
}

} // namespace

RingPool<Mk2Shot>& Mk2Shot::pool()
{
    static RingPool<Mk2Shot> shots(kPoolSize);
    return shots;
}

Mk2Shot* Mk2Shot::launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                             const std::string& texture, int variant)
{
    Mk2Shot& shot = pool().next();
    shot.launch(position, previousPosition, velocity, texture, variant);
    // The shot still belongs to the static pool, so callers must not delete it.
    return &shot;
}

void Mk2Shot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                     const std::string& texture, int variantIndex)
{
    const Variant& v = variantOf(variantIndex);
    this->velocity = velocity;
    // Stored as given; impact() looks it up through variantOf again and so lands on the same row
    // as here.
    variant = variantIndex;
    damage = static_cast<int32_t>(v.damage);
    resetBody(v.halfWidth, v.halfHeight, position, previousPosition, texture);
    registerCollision();
    body.collidable = 1;
}

void Mk2Shot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    Mk2Impact& flash = Mk2Impact::pool().next();
    // The position is read before endFlight() is called, so the flash appears where the bolt
    // struck.
    flash.start(body.worldPosition, "mk2boom.tga", variantOf(variant).flashSize, 0.2f, 0.2f);
    if (gGame)
        gGame->addEffect(&flash);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/mk2_impact.wav");
}
