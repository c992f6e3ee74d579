/*
 * Runs photon bolts from a shared pool: launchNext takes a slot, and launch fills it from the
 * variant table and leans it by the given roll. impact replaces the bolt with an explosion sprite
 * chosen by the stored variant, then ends the flight.
 */
#include "player/PhotonShot.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "media/SpriteEffectPool.h"
#include "world/GameState.h"

namespace {

struct Variant {
    float damage, halfWidth, halfHeight;
};

// Row 0 is a filler that launch() never picks, so variants 1 to 6 index directly. A level 1 salvo
// of the cannon uses variants 2, 2 and 1, for damages of 60, 60 and 30.
const Variant kVariants[7] = {{0.0f, 1.0f, 1.0f},    {30.0f, 1.75f, 1.5f}, {60.0f, 2.0f, 1.7f}, {75.0f, 2.3f, 1.85f},
                              {120.0f, 2.5f, 2.0f}, {150.0f, 3.0f, 2.5f}, {225.0f, 3.5f, 2.85f}};

} // namespace

RingPool<PhotonShot>& PhotonShot::pool()
{
    static RingPool<PhotonShot> shots(kPoolSize);
    return shots;
}

PhotonShot* PhotonShot::launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                                   const std::string& texture, int variant, float roll)
{
    PhotonShot& shot = pool().next();
    shot.launch(position, previousPosition, velocity, texture, variant, roll);
    return &shot;
}

void PhotonShot::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                        const std::string& texture, int variantIndex, float roll)
{
    // Variants outside 1 to 6 use row 1, while the number itself is stored unchanged and later
    // passed on to spawnPhotonBoom.
    const Variant& v = kVariants[(variantIndex >= 1 && variantIndex <= 6) ? variantIndex : 1];
    this->velocity = velocity;
    variant = variantIndex;
    damage = static_cast<int32_t>(v.damage);
    resetBody(v.halfWidth, v.halfHeight, position, previousPosition, texture);
    // The previous rotation stays flat: the bolt swings into its lean over the first step.
    if (roll != 0.0f)
        body.rotation.rotateZ(roll);
    registerCollision();
    body.collidable = 1;
}

void PhotonShot::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    // Reads the position before the flight is ended. The result may be null, in which case the
    // bolt ends without an explosion.
    SpriteEffect* boom = spawnPhotonBoom(body.worldPosition, variant);
    if (gGame && boom)
        gGame->addEffect(boom);
    endFlight();
    if (gSoundManager)
        gSoundManager->playSound("sounds/photon_impact.wav");
}
