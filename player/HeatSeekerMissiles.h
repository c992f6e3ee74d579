#pragma once
#include "player/Weapon.h"

// The first secondary: missiles that home on targets.
class HeatSeekerMissiles : public Weapon {
public:
    static const WeaponSpec kSpec;

    HeatSeekerMissiles();

};
