#include "frontend/EndingState.h"

void EndingState::enter() {
    State::enter();
    finished = 0;
}
