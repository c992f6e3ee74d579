#pragma once
#include <string>

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Vector3.h"

// The fixed row of one weapon class: what every ship reset gives it back.
struct WeaponSpec {
    const char* name;
    int kind;        // 0 primary, 1 secondary
    int levels;      // 7 for a primary, 5 for a secondary
    int period;      // steps between salvos
    int tier;        // 0, 1 or 2
    Vector3 mount;   // muzzle offset in the ship model's frame (+z ahead)
    int price;       // the weapon itself
    int upgrade;     // each level above the first
    int code;        // saved-game code within its kind
    const char* fireSound;
};

// One of the ship's ten weapons: its level, its fire period and its prices.
class Weapon {
public:
    enum Kind { kPrimary = 0, kSecondary = 1 };

    explicit Weapon(const WeaponSpec& spec);
    virtual ~Weapon() = default;

    // The trade-in value: the level-1 price, rounded down to a multiple of 5.
    virtual int getBuyPrice();
    // The price table entry of the current level (the weapon itself at level 1, else one upgrade).
    virtual int getPrice();
    // One step of the fire button held; fires a salvo when the period wraps.
    virtual void fire(const Matrix3& frame, const Matrix4& world, const Matrix3& prevFrame, const Matrix4& prevWorld);

    // The table values, level 1 and counter 0, and the class's own fields back to their start.
    virtual void reset();

    const WeaponSpec& spec() const { return *spec_; }
    int maxLevel() const { return spec_->levels; }
    int code() const { return spec_->code; }
    // Share in the ship's firepower: tier 0 rates 1, tier 1 rates 4, tier 2 rates 10.
    int rating() const;

    Vector3 mount;
    int period = 1;
    int counter = 0;
    int level = 1;
    int tier = 0;
    std::string name;
    int kind = kPrimary;

protected:
    // Advances the fire counter; true when a salvo leaves on this step.
    bool tick();
    // The fire sound, once per salvo, unless weapon sounds are switched off.
    void playFireSound() const;

private:
    const WeaponSpec* spec_;
};

// Off while the shop's demonstration ship fires; impact sounds ignore it.
extern bool weaponSoundsEnabled;
