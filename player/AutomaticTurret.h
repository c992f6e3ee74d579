#pragma once
#include "player/Weapon.h"

class Node;

// A secondary that aims at the nearest target with lead.
class AutomaticTurret : public Weapon {
public:
    static const WeaponSpec kSpec;

    AutomaticTurret();

    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;

    // The aim from the muzzle at a target, led by the target's motion over its last step.
    static Vector3 aimAt(const Node& target, const Vector3& muzzle);

};
