#pragma once
#include "world/LevelCommand.h"

// "moveground": lifts the ground by a distance spread over some steps.
class MoveGroundCommand : public LevelCommand {
public:
    MoveGroundCommand(float distance, int steps);
    bool execute() override;

    float distance;
    int steps;
};
