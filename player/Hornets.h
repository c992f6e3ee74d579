#pragma once
#include "player/Weapon.h"

// A secondary that releases a swarm of small homing missiles.
class Hornets : public Weapon {
public:
    static const WeaponSpec kSpec;

    Hornets();

    void reset() override;

    bool side = false;
};
