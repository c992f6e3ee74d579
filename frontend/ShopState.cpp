#include "frontend/ShopState.h"

#include "engine/Profile.h"

void ShopState::enter() {
    State::enter();
    finished = 0;
}

void ShopState::step() {
    if (profile) profile->nextStateId = Profile::Game;
    finished = 1;
}
