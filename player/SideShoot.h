#pragma once
#include "player/Weapon.h"

// A secondary that fires up and down, and diagonally ahead at higher levels.
class SideShoot : public Weapon {
public:
    static const WeaponSpec kSpec;

    SideShoot();

    void reset() override;
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    Vector3 upperMuzzle{0.0f, 2.0f, 0.0f};
    Vector3 lowerMuzzle{0.0f, -2.0f, 0.0f};
    Vector3 lowerFrontMuzzle{0.0f, -1.0f, 2.0f};
    Vector3 upperFrontMuzzle{0.0f, 1.0f, 2.0f};
    bool frontTurn = false;
};
