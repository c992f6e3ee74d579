#pragma once
#include "engine/State.h"

class Profile;

// Stand-in for the logo sequence until the front end is built: hands over to the menu.
class IntroState : public State {
public:
    void enter() override;
    void step() override;

    Profile* profile = nullptr;
};
