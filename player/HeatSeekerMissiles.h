#pragma once
#include "player/Weapon.h"

// The first secondary: missiles that home on targets.
class HeatSeekerMissiles : public Weapon {
public:
    static const WeaponSpec kSpec;

    HeatSeekerMissiles();

    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

};
