#pragma once
#include <cstdint>

#include "frontend/MenuButton.h"

class PlayerShip;
class Profile;

// One saved-game slot of the load window: a filled slot restores the game and opens its shop.
class LoadSlotButton : public MenuButton {
public:
    void activate() override;

    int32_t slotIndex = 0;
    PlayerShip* ship = nullptr;
    Profile* profile = nullptr;
    uint8_t* finished = nullptr;
};
