/*
 * Releases level + 1 hornets per salvo, each thrown backwards from the mount with its own vertical
 * kick. fire() gets the factors of each hornet from launchOf, and along() turns them into a slow
 * pre-flight and a fast flight velocity. The side flag is kept between salvos and flips with every
 * hornet.
 */
#include "player/Hornets.h"

#include "engine/Globals.h"
#include "player/Hornet.h"
#include "world/GameState.h"

const WeaponSpec Hornets::kSpec = {"HORNETS", 1, 5, 25, 2, {0.0f, 0.0f, -2.5f}, 21000, 4000, 4, "sounds/hornets_fire.wav"};

Hornets::Hornets() : Weapon(kSpec)
{
    Hornets::reset();
}

void Hornets::reset()
{
    Weapon::reset();
    side = false;
}

namespace {

// Pre-flight and flight velocities: -s x F + (0, k x F.x, 0).
struct Launch {
    float preS, preK, s, k;
};

Launch launchOf(int i, bool low, bool side, int level)
{
    switch (i) {
    case 0:
        return {0.25f, 0.25f, 2.0f, 2.0f};
    case 1:
        return low ? Launch{0.25f, 0.3f, 1.8f, 2.4f} : Launch{0.25f, -0.25f, 2.0f, -2.0f};
    case 2:
        // Level 2 fires three hornets, an odd number, so side has changed by the next salvo and
        // the unpaired last hornet alternates between two launches. Level 4 does the same with its
        // fifth.
        if (level == 2 && side)
            return {0.2f, 0.1f, 3.0f, 1.0f};
        return low ? Launch{0.25f, 0.15f, 2.6f, 1.6f} : Launch{0.2f, -0.1f, 3.0f, -1.0f};
    case 3:
        return {0.2f, 0.1f, 3.0f, 1.0f};
    case 4:
        if (level == 4 && side)
            return {0.3f, 0.025f, 2.6f, 0.6f};
        return low ? Launch{0.3f, 0.01f, 2.4f, 0.4f} : Launch{0.3f, -0.025f, 2.6f, -0.6f};
    default:
        return {0.3f, 0.025f, 2.6f, 0.6f};
    }
}

Vector3 along(const Vector3& f, float s, float k)
{
    return f * -s + Vector3(0.0f, k * f.x, 0.0f);
}

} // namespace

void Hornets::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4&)
{
    if (!tick())
        return;
    const int lv = level < 1 ? 1 : (level > 5 ? 5 : level);
    // Element 13 is the y translation of the column-major matrix. Low down, the downward kicks are
    // swapped for upward ones.
    const bool low = world.m[13] < -4.0f;
    const Vector3& f = frame.col2;
    for (int i = 0; i <= lv; ++i) {
        const Launch l = launchOf(i, low, side, lv);
        Hornet* hornet = Hornet::spawn(world.transform(mount), along(f, l.preS, l.preK), lv);
        hornet->node.colour = 0;
        if (gGame)
            gGame->addPlayerShot(hornet);
        // Runs while the hornet still has the slow launch velocity given to spawn; the flight
        // velocity may be set only afterwards.
        hornet->preFly();
        hornet->velocity = along(f, l.s, l.k);
        side = !side;
    }
    playFireSound();
}
