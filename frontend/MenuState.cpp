#include "frontend/MenuState.h"

void MenuState::enter() {
    State::enter();
    finished = 0;
    nameEntryShown = 0;
}
