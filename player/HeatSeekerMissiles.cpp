/*
 * Launches one or two homing missiles per shot, depending on the weapon's level. fire() turns
 * offsets on the ship into world points, takes each missile from the shared pool and hands it to
 * the game as a player shot.
 */
#include "player/HeatSeekerMissiles.h"

#include "engine/Globals.h"
#include "player/HeatSeekerMissile.h"
#include "world/GameState.h"

const WeaponSpec HeatSeekerMissiles::kSpec = {"HEAT SEEKER MISSILES", 1, 5, 30, 0, {0.0f, 0.0f, 4.5f}, 1000, 400, 0, "sounds/missile_fire.wav"};

HeatSeekerMissiles::HeatSeekerMissiles() : Weapon(kSpec)
{
}

void HeatSeekerMissiles::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    // Near the ground the lower missile leaves from above the ship instead.
    const Vector3 low = world.m[13] < -10.0f ? Vector3(0.0f, 2.4f, 0.0f) : Vector3(0.0f, -1.2f, 0.0f);
    const Vector3 high(0.0f, 1.2f, 0.0f);
    // The offset goes through both the present and the previous ship matrix, so the missile's
    // first blended frame follows the ship's own motion.
    auto missile = [&](const Vector3& offset, int power) {
        HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
        m.launch(world.transform(offset), prevWorld.transform(offset), power, frame);
        if (gGame)
            gGame->addPlayerShot(&m);
    };
    // Levels 1 to 5 add up to 180, 270, 360, 450 and 540 damage per shot. Level 5 is handled by
    // the default case, as is a level outside the range.
    switch (level) {
    case 1:
        missile(low, 1);
        break;
    case 2:
        missile(low, 2);
        break;
    case 3:
        missile(low, 1);
        missile(high, 1);
        break;
    case 4:
        missile(low, 1);
        missile(high, 2);
        break;
    default:
        missile(low, 2);
        missile(high, 2);
        break;
    }
    playFireSound();
}
