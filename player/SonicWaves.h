#pragma once
#include "player/Weapon.h"

// A primary that fires one growing wave on every step.
class SonicWaves : public Weapon {
public:
    static const WeaponSpec kSpec;

    SonicWaves();

    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    // Shared by every sonic gun: the fire sound plays with the 1st, 3rd, 5th ... wave.
    static int fireSoundCounter;

};
