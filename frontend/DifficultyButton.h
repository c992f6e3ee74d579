#pragma once
#include <cstdint>

#include "frontend/MenuButton.h"

class Profile;

// EASY, NORMAL, HARD, SWARM or TURBO: sets the game's difficulty and mode and ends the menu.
class DifficultyButton : public MenuButton {
public:
    enum Mode { Easy, Normal, Hard, Swarm, Turbo, ModeCount };

    void activate() override;

    Profile* profile = nullptr;
    int32_t mode = Easy;
    uint8_t* finished = nullptr;
};
