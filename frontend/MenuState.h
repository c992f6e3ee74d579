#pragma once
#include <cstdint>

#include "engine/State.h"

class PlayerShip;
class Profile;

// Stand-in for the title screen until the front end is built: waits for the player to quit.
class MenuState : public State {
public:
    void enter() override;
    virtual void showNameEntryPage() { nameEntryShown = 1; }

    PlayerShip* ship = nullptr;
    Profile* profile = nullptr;
    uint8_t swarmMessage = 0;  // SWARM mode just unlocked
    uint8_t turboMessage = 0;  // TURBO mode just unlocked
    uint8_t nameEntryShown = 0;
};
