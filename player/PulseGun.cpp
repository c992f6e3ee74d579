/*
 * Fires a volley of pulse bolts whenever the base weapon's tick() allows it. The level picks the
 * bolt variants, launchBolt turns offsets from the mount into world positions, and the pooled
 * bolts join the game's player shots.
 */
#include "player/PulseGun.h"

#include "engine/Globals.h"
#include "player/PulseGunShot.h"
#include "world/GameState.h"

const WeaponSpec PulseGun::kSpec = {"PULSE GUN", 0, 7, 2, 0, {0.0f, 0.0f, 4.5f}, 1000, 300, 0, "sounds/gun_fire.wav"};

PulseGun::PulseGun() : Weapon(kSpec)
{
    PulseGun::reset();
}

void PulseGun::reset()
{
    Weapon::reset();
    spread = 1.25f;
}

namespace {

// Straight and diagonal bolt variants by level (index = level); 0 = no diagonal pair.
const int kStraight[8] = {4, 4, 5, 6, 6, 6, 7, 7};
const int kDiagonal[8] = {0, 0, 0, 0, 1, 2, 2, 3};

void launchBolt(const Vector3& offset, const Matrix4& world, const Matrix4& prevWorld, const Vector3& velocity,
                int variant)
{
    Vector3 position = world.transform(offset);
    // The same offset through the ship's previous matrix gives the bolt a matching previous
    // position.
    Vector3 previous = prevWorld.transform(offset);
    // Every pulse bolt flies in the plane of play.
    position.z = 0.0f;
    previous.z = 0.0f;
    PulseGunShot* shot = PulseGunShot::launchNext(position, previous, velocity, "machinGun.tex", variant);
    if (gGame)
        gGame->addPlayerShot(shot);
}

} // namespace

void PulseGun::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    // The clamp keeps both table lookups in range, so their index 0 is not read here.
    const int lv = level < 1 ? 1 : (level > 7 ? 7 : level);
    const Vector3& d = frame.col2;
    const Vector3 straight = d * 5.0f;
    // With d = (1, 0, 0) this gives (6, 3.75, 0), faster than the straight bolts' 5; the falling
    // bolt has the opposite y.
    const Vector3 rising = (d * 0.8f + Vector3(0.0f, 0.5f * d.x, 0.0f)) * 7.5f;
    const Vector3 falling = (d * 0.8f - Vector3(0.0f, 0.5f * d.x, 0.0f)) * 7.5f;

    launchBolt(mount + Vector3(spread, 0.0f, 0.0f), world, prevWorld, straight, kStraight[lv]);
    launchBolt(mount - Vector3(spread, 0.0f, 0.0f), world, prevWorld, straight, kStraight[lv]);
    if (kDiagonal[lv] != 0) {
        launchBolt(mount + Vector3(0.0f, 2.0f, 1.0f), world, prevWorld, rising, kDiagonal[lv]);
        launchBolt(mount + Vector3(0.0f, -2.0f, 1.0f), world, prevWorld, falling, kDiagonal[lv]);
    }
    playFireSound();
}
