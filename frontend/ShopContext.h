#pragma once
#include <cstdint>
#include <string>

class PlayerShip;
class Profile;
class Weapon;

// What the shop's buttons and dialogs tell the shop state: they only set flags and fields here,
// and the shop's step acts on them.
struct ShopContext {
    static constexpr int kItemCount = 12;
    static constexpr int kWeaponCount = 10;
    static constexpr int kCharge = 10;
    static constexpr int kExtraLife = 11;
    // The price of an item that cannot be bought now; never shown.
    static constexpr int32_t kNotForSalePrice = 987654321;

    std::string question;
    uint8_t askReplace = 0;
    uint8_t closeReplace = 0;
    uint8_t openSave = 0;
    uint8_t closeSave = 0;
    uint8_t askTutorial = 0;
    uint8_t tutorialAccepted = 0;
    uint8_t closeTutorial = 0;
    uint8_t saveRefused = 0;
    int32_t selectedItem = kExtraLife;
    // Nothing is for sale until the first step has priced the item on show.
    int32_t price = kNotForSalePrice;
    PlayerShip* ship = nullptr;
    PlayerShip* demoShip = nullptr;
    Profile* profile = nullptr;
    uint8_t startPressed = 0;
    Weapon* items[kWeaponCount] = {};

    // The weapon shown, or null for the charge and the extra life.
    Weapon* shownWeapon() const;
    // The next item up (+1) or down (-1), round the twelve; a SWARM game skips the secondary
    // weapons and the charge, which its ship cannot carry.
    void stepItem(int direction);
};
