#pragma once
#include "player/Weapon.h"

// A fast primary whose bolts leave from a muzzle that walks up and down.
class Mk2MachineGun : public Weapon {
public:
    static const WeaponSpec kSpec;

    Mk2MachineGun();

    void reset() override;
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    // Shared by every Mk2 gun: the fire sound plays on every second salvo.
    static int fireSoundCounter;

    Vector3 muzzle;  // written by each salvo before use
    int side = 1;
    bool alternate = false;
};
