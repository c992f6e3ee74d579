#pragma once
#include "player/Weapon.h"

// A strong primary that fires a widening fan of bolts.
class TachyonGun : public Weapon {
public:
    static const WeaponSpec kSpec;

    TachyonGun();

    void reset() override;
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    bool alternate = false;
};
