#pragma once
#include "player/Weapon.h"

// A secondary that releases a swarm of small homing missiles.
class Hornets : public Weapon {
public:
    static const WeaponSpec kSpec;

    Hornets();

    void reset() override;
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    bool side = false;
};
