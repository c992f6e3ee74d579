#pragma once
#include "engine/State.h"

class PlayerShip;
class Profile;

// Stand-in for the ending until the front end is built: finishes at once, leaving the
// next id in place for the end-of-game rules.
class EndingState : public State {
public:
    void enter() override;
    void step() override { finished = 1; }

    PlayerShip* ship = nullptr;
    Profile* profile = nullptr;
};
