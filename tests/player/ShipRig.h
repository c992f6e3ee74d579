#pragma once
#include <vector>

#include "engine/Controller.h"
#include "engine/Globals.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "media/Mesh.h"
#include "player/PlayerShip.h"
#include "player/Mk2Shot.h"
#include "player/PhotonShot.h"
#include "player/PulseGunImpact.h"
#include "player/PulseGunShot.h"
#include "player/SideShootFrontShot.h"
#include "player/SideShootSideShot.h"
#include "player/SonicWave.h"
#include "player/TachyonShot.h"
#include "player/TurretShot.h"
#include "player/SmartBomb.h"

// A controller whose six buttons the test sets before each step.
class ScriptedController : public Controller {
public:
    bool up() override { return upHeld; }
    bool down() override { return downHeld; }
    bool left() override { return leftHeld; }
    bool right() override { return rightHeld; }
    bool fire() override { return fireHeld; }
    bool bomb() override { return bombHeld; }

    bool upHeld = false, downHeld = false, leftHeld = false, rightHeld = false, fireHeld = false, bombHeld = false;
};

// Puts every pool back to its start so each case sees the same ring positions.
template <class T>
void rewindPool(RingPool<T>& pool)
{
    pool.build();
    for (int i = 0; i < pool.size(); ++i)
        pool[i].getNode()->dead = 1;
    pool.rewind();
}

// The live elements of a pool, in pool order.
template <class T>
std::vector<T*> liveOf(RingPool<T>& pool)
{
    std::vector<T*> live;
    pool.build();
    for (int i = 0; i < pool.size(); ++i)
        if (!pool[i].getNode()->dead)
            live.push_back(&pool[i]);
    return live;
}

template <class T>
void updateLive(RingPool<T>& pool)
{
    for (T* shot : liveOf(pool))
        shot->update();
}

// A freshly reset ship with a scripted controller, stepped the way the game steps it: the root pass
// (previous transform, world transform), the projectiles' flight, then the ship's update.
struct ShipRig {
    Profile profile;
    ScriptedController pad;
    Mesh mesh;
    PlayerShip ship;

    ShipRig()
    {
        // A one-sphere stand-in for the ship's mesh, so materials and collisions behave as in play.
        CollisionSphere sphere;
        sphere.radius = 3.0f;
        mesh.spheres.push_back(sphere);
        mesh.material.emission[0] = 0.1f;
        ship.model.setMesh(&mesh, nullptr);
        Random::reset();
        rewindPool(PulseGunShot::pool());
        rewindPool(PulseGunImpact::pool());
        rewindPool(SmartBomb::pool());
        rewindPool(Mk2Shot::pool());
        rewindPool(PhotonShot::pool());
        rewindPool(TachyonShot::pool());
        rewindPool(SonicWave::pool());
        rewindPool(SideShootSideShot::pool());
        rewindPool(SideShootFrontShot::pool());
        rewindPool(TurretShot::pool());
        weaponSoundsEnabled = true;
        ship.profile = &profile;
        ship.reset();
        ship.controller = &pad;
        ship.mode = PlayerShip::kPlay;
        ship.model.updateTransform();
        ship.model.storePrevious();
        gPlayerShip = &ship;
    }
    ~ShipRig() { gPlayerShip = nullptr; }

    void step()
    {
        ship.model.storePrevious();
        ship.model.updateWorld();
        updateLive(PulseGunShot::pool());
        updateLive(Mk2Shot::pool());
        updateLive(PhotonShot::pool());
        updateLive(TachyonShot::pool());
        updateLive(SonicWave::pool());
        updateLive(SideShootSideShot::pool());
        updateLive(SideShootFrontShot::pool());
        updateLive(TurretShot::pool());
        ship.update();
    }

    // Live pulse bolts in pool order.
    std::vector<PulseGunShot*> liveShots() { return liveOf(PulseGunShot::pool()); }

    // Fits a weapon at a level, as the shop would.
    void fit(Weapon& weapon, int level)
    {
        if (weapon.kind == Weapon::kPrimary)
            ship.primary = &weapon;
        else
            ship.secondary = &weapon;
        weapon.level = level;
    }
};
