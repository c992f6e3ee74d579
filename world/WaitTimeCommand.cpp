#include "world/WaitTimeCommand.h"

bool WaitTimeCommand::execute() {
    if (steps <= 0)
        return false;  // a count of 0 or below never runs out
    return steps-- == 1;
}
