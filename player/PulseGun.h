#pragma once
#include "player/Weapon.h"

// The first primary: pairs of bolts straight ahead, a diagonal pair from level 4.
class PulseGun : public Weapon {
public:
    static const WeaponSpec kSpec;

    PulseGun();

    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    void reset() override;

    float spread = 1.25f;
};
