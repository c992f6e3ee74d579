#pragma once
#include "player/Weapon.h"

// A primary that fires a fan of three bolts sweeping up and down.
class PhotonCannon : public Weapon {
public:
    static const WeaponSpec kSpec;

    PhotonCannon();

    void reset() override;
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    // The fan turns back on its first angle beyond this.
    static const float sweepLimit;

    float sweep = 0.0f;
    bool sweepUp = true;
};
