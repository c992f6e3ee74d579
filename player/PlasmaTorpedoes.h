#pragma once
#include "player/Weapon.h"

// A secondary whose torpedoes burst into damaging plasma.
class PlasmaTorpedoes : public Weapon {
public:
    static const WeaponSpec kSpec;

    PlasmaTorpedoes();

    // The period follows the level: 30, 30, 15, 15, 15.
    void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld) override;


    // Level 4 alternates large and small torpedoes, starting large; shared by every launcher.
    static int levelFourKind;
};
