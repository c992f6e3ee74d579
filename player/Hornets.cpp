#include "player/Hornets.h"

const WeaponSpec Hornets::kSpec = {"HORNETS", 1, 5, 25, 2, {0.0f, 0.0f, -2.5f}, 21000, 4000, 4, "sounds/hornets_fire.wav"};

Hornets::Hornets() : Weapon(kSpec)
{
    Hornets::reset();
}

void Hornets::reset()
{
    Weapon::reset();
    side = false;
}
