#include "player/HeatSeekerMissiles.h"

const WeaponSpec HeatSeekerMissiles::kSpec = {"HEAT SEEKER MISSILES", 1, 5, 30, 0, {0.0f, 0.0f, 4.5f}, 1000, 400, 0, "sounds/missile_fire.wav"};

HeatSeekerMissiles::HeatSeekerMissiles() : Weapon(kSpec)
{
}
