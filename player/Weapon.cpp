/*
 * Holds what the weapons share: the state copied from the spec row, the prices and the fire
 * counter. A derived weapon calls tick once in each fire call and launches only when it returns
 * true.
 */
#include "player/Weapon.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"

bool weaponSoundsEnabled = true;

Weapon::Weapon(const WeaponSpec& spec) : spec_(&spec)
{
    // The table values from the start, so a fire before the first ship reset has a period.
    Weapon::reset();
}

void Weapon::reset()
{
    mount = spec_->mount;
    period = spec_->period;
    counter = 0;
    level = 1;
    tier = spec_->tier;
    name = spec_->name;
    kind = spec_->kind;
}

int Weapon::getPrice()
{
    if (level == 1)
        return spec_->price;
    if (level >= 2 && level <= spec_->levels)
        return spec_->upgrade;
    return 0;
}

// Sets the level to 1 just for the price lookup, then restores it; a price of 2703 would give
// 2700.
int Weapon::getBuyPrice()
{
    const int saved = level;
    level = 1;
    const unsigned price = static_cast<unsigned>(getPrice());
    level = saved;
    return static_cast<int>(price - price % 5u);
}

void Weapon::fire(const Matrix3&, const Matrix4&, const Matrix3&, const Matrix4&)
{
    tick();
}

int Weapon::rating() const
{
    switch (tier) {
    case 0:
        return 1;
    case 1:
        return 4;
    default:
        return 10;
    }
}

bool Weapon::tick()
{
    // A remainder by 0 is undefined, so the period is raised to at least 1. With a period of 4 the
    // counter runs 1, 2, 3, 0 and the fourth call fires.
    if (period < 1)
        period = 1;
    counter = (counter + 1) % period;
    return counter == 0;
}

void Weapon::playFireSound() const
{
    if (weaponSoundsEnabled && gSoundManager)
        gSoundManager->playSound(spec_->fireSound);
}
