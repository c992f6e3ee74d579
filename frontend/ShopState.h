#pragma once
#include "engine/State.h"

class PlayerShip;
class Profile;

// Stand-in for the shop until the front end is built: goes straight on to the next stage.
class ShopState : public State {
public:
    void enter() override;
    void step() override;

    PlayerShip* ship = nullptr;
    Profile* profile = nullptr;
};
