#include "world/MoveGroundCommand.h"

#include <string>

#include "world/GameState.h"

MoveGroundCommand::MoveGroundCommand(float distance, int steps) : distance(distance), steps(steps) {
    // A zero count would send the ground to infinity and every shot into it.
    if (steps < 1)
        throw std::string("MoveGroundCommand : step count must be at least 1 (got " + std::to_string(steps) + ")");
}

bool MoveGroundCommand::execute() {
    gLevelGame->groundLiftRemaining = distance;
    gLevelGame->groundLiftStep = distance / steps;
    return true;
}
