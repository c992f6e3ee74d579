/*
 * Fires three bolts per salvo: one straight ahead and two turned by equal and opposite angles. The
 * angle, sweep, moves by 0.1 with each salvo and turns back past its limit, so the fan opens,
 * closes and crosses over. Level picks the strength of each bolt, and PhotonShot's pool supplies
 * them.
 */
#include "player/PhotonCannon.h"

#include "engine/Globals.h"
#include "player/PhotonShot.h"
#include "world/GameState.h"

const float PhotonCannon::sweepLimit = 3.14159265358979f / 6.0f;

const WeaponSpec PhotonCannon::kSpec = {"PHOTON CANNON", 0, 7, 2, 1, {0.0f, -0.25f, 4.0f}, 4000, 1050, 2, "sounds/photon_fire.wav"};

PhotonCannon::PhotonCannon() : Weapon(kSpec)
{
    PhotonCannon::reset();
}

void PhotonCannon::reset()
{
    Weapon::reset();
    sweep = 0.0f;
    sweepUp = true;
}

void PhotonCannon::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    sweep += sweepUp ? 0.1f : -0.1f;
    // The limit is about 0.524, so sweep climbs 0.1 to 0.5, reaches 0.6, turns and fires 0.5 next.
    // A step brings it back inside the limit, which keeps the direction from flipping twice in a
    // row.
    if (sweep > sweepLimit || sweep < -sweepLimit)
        sweepUp = !sweepUp;

    // Variants (straight, upper, lower) by level.
    static const int kVariants[8][3] = {{2, 2, 1}, {2, 2, 1}, {3, 3, 3}, {4, 4, 2}, {5, 5, 3},
                                        {5, 5, 5}, {6, 5, 5}, {6, 6, 5}};
    const int lv = level < 1 ? 1 : (level > 7 ? 7 : level);
    const Vector3& d = frame.col2;
    const Vector3 v = d * 4.5f;
    // With d along +x this starts as the identity, and fan * v is then v turned about z by sweep.
    Matrix3 fan(d, Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    fan.rotateZ(sweep);

    const Vector3 position = world.transform(mount);
    const Vector3 previous = prevWorld.transform(mount);
    auto bolt = [&](const Vector3& velocity, int variant, float roll) {
        PhotonShot* shot = PhotonShot::launchNext(position, previous, velocity, "photon.tex", variant, roll);
        if (gGame)
            gGame->addPlayerShot(shot);
    };
    bolt(v, kVariants[lv][0], 0.0f);
    bolt(fan * v, kVariants[lv][1], sweep);
    // Twice the angle back takes the fan from +sweep to -sweep for the third bolt. Each outer bolt
    // gets its own angle as roll.
    fan.rotateZ(-2.0f * sweep);
    bolt(fan * v, kVariants[lv][2], -sweep);
    playFireSound();
}
