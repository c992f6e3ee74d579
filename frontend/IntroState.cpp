#include "frontend/IntroState.h"

#include "engine/Profile.h"

void IntroState::enter() {
    State::enter();
    finished = 0;
}

void IntroState::step() {
    if (profile) profile->nextStateId = Profile::Menu;
    finished = 1;
}
