#include "player/PlasmaTorpedoes.h"

const WeaponSpec PlasmaTorpedoes::kSpec = {"PLASMA TORPEDOES", 1, 5, 30, 2, {0.0f, 0.0f, 0.0f}, 22500, 4000, 3, "sounds/torpedo_fire.wav"};

PlasmaTorpedoes::PlasmaTorpedoes() : Weapon(kSpec)
{
}

void PlasmaTorpedoes::fire(const Matrix3&, const Matrix4&, const Matrix3&, const Matrix4&)
{
    static const int kPeriods[5] = {30, 30, 15, 15, 15};
    if (level >= 1 && level <= 5)
        period = kPeriods[level - 1];
    tick();
}
