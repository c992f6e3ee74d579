/*
 * Fires one aimed bolt per shot from the weapon's mount. fire() takes the nearest target from the
 * game, aimAt() adds a lead from that target's last step of motion, and the new bolt joins the
 * game's player shots before it is advanced by one step.
 */
#include "player/AutomaticTurret.h"

#include <cmath>

#include "engine/Globals.h"
#include "engine/Node.h"
#include "media/SoundManager.h"
#include "player/TurretShot.h"
#include "world/GameState.h"

const WeaponSpec AutomaticTurret::kSpec = {"AUTOMATIC TURRET", 1, 5, 2, 1, {0.0f, 0.0f, 0.0f}, 8300, 1350, 2, "sounds/turret_fire.wav"};

AutomaticTurret::AutomaticTurret() : Weapon(kSpec)
{
}

Vector3 AutomaticTurret::aimAt(const Node& target, const Vector3& muzzle)
{
    const Vector3 d = target.worldPosition - muzzle;
    // The steps a bolt at speed 5 needs for that distance.
    const float t = 0.2f * std::sqrt(d.lengthSquared());
    // The lead assumes the target keeps this motion: at distance 25 the bolt needs 0.2 * 25 = 5
    // steps, so a target rising 0.4 a step is led by 2. The time comes from the present distance,
    // which makes the lead an approximation.
    const Vector3 w = target.worldPosition - target.previousWorldPosition;
    return target.worldPosition + w * t - muzzle;
}

void AutomaticTurret::fire(const Matrix3&, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick() || !gGame)
        return;
    Node* target = gGame->getNearestTarget();
    // A target at x 59 or beyond is left alone, and then there is neither a bolt nor a sound.
    if (!target || target->position.x >= 59.0f)
        return;
    const Vector3 muzzle = world.transform(mount);
    // The level is held to 1..5, so launch() receives 0..4.
    const int lv = level < 1 ? 1 : (level > 5 ? 5 : level);
    TurretShot* shot = TurretShot::launch(muzzle, prevWorld.transform(mount), aimAt(*target, muzzle), lv - 1);
    gGame->addPlayerShot(shot);
    // The bolt starts one step ahead of the muzzle, with nothing to interpolate from.
    shot->update();
    shot->body.storePrevious();
    shot->body.update();
    shot->body.updateTransform();
    for (Node* child : shot->body.children)
        child->updateWorld();
    playFireSound();
}
