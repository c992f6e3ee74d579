/*
 * Turns each wrap of the fire period into a fan of pooled bolts whose number and strength depend
 * on the level. The bolts of a salvo share the mount position of this step and of the previous
 * one, and differ only in angle and variant. From level 3 to level 6 one pair of bolts swaps
 * strengths on each salvo through the alternate flag, which reset clears along with the base
 * weapon's state.
 */
#include "player/TachyonGun.h"

#include <cmath>

#include "engine/Globals.h"
#include "player/TachyonShot.h"
#include "world/GameState.h"

const WeaponSpec TachyonGun::kSpec = {"TACHYON GUN", 0, 7, 2, 2, {0.0f, 0.0f, 4.5f}, 17200, 2700, 3, "sounds/pulse_fire.wav"};

TachyonGun::TachyonGun() : Weapon(kSpec)
{
    TachyonGun::reset();
}

void TachyonGun::reset()
{
    Weapon::reset();
    alternate = false;
}

namespace {

const float kEighth = 3.1415927f * 0.125f;
const float kQuarter = 3.1415927f * 0.25f;

} // namespace

void TachyonGun::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    // A level outside 1 to 7 still picks a fan: 0 fires as level 1, 9 as level 7.
    const int lv = level < 1 ? 1 : (level > 7 ? 7 : level);
    const Vector3 v = frame.col2 * 5.0f;
    const Vector3 position = world.transform(mount);
    const Vector3 previous = prevWorld.transform(mount);
    // A bolt of fan angle a flies along v turned by a about world z, its body rolled by a.
    auto bolt = [&](float angle, int variant) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // A pure rotation, so the speed is kept: v = (5, 0, 0) turned by kEighth gives about
        // (4.62, 1.91, 0).
        const Vector3 velocity(c * v.x - s * v.y, s * v.x + c * v.y, v.z);
        TachyonShot* shot = TachyonShot::launchNext(position, previous, velocity, angle, "pulse.tex", variant);
        if (gGame)
            gGame->addPlayerShot(shot);
    };
    // The alternating pair: the first bolt launched is the stronger one while `alternate` is set.
    const int pairFirst = alternate ? 3 : 2;
    const int pairSecond = alternate ? 2 : 3;
    switch (lv) {
    case 1:
        bolt(0.0f, 2);
        bolt(kEighth, 1);
        bolt(-kEighth, 1);
        break;
    case 2:
        bolt(0.0f, 2);
        bolt(kEighth, 2);
        bolt(-kEighth, 2);
        break;
    case 3:
    case 4:
    case 5:
        bolt(0.0f, 3);
        bolt(kEighth, pairFirst);
        bolt(-kEighth, pairSecond);
        // Level 3 stops at three bolts; level 4 adds an outer pair of variant 1, and level 5
        // raises that pair to variant 2.
        if (lv >= 4) {
            bolt(-kQuarter, lv == 4 ? 1 : 2);
            bolt(kQuarter, lv == 4 ? 1 : 2);
        }
        alternate = !alternate;
        break;
    case 6:
        bolt(0.0f, 3);
        bolt(kEighth, 3);
        bolt(-kEighth, 3);
        bolt(-kQuarter, pairFirst);
        bolt(kQuarter, pairSecond);
        alternate = !alternate;
        break;
    default:
        bolt(0.0f, 4);
        bolt(kEighth, 3);
        bolt(kQuarter, 3);
        bolt(-kEighth, 3);
        bolt(-kQuarter, 3);
        break;
    }
    playFireSound();
}
