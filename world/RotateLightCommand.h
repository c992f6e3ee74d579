#pragma once
#include "world/LevelCommand.h"

// "rotatelight": turns the stage light about one of its own axes over some steps.
class RotateLightCommand : public LevelCommand {
public:
    RotateLightCommand(int axis, float angle, int steps) : axis(axis), angle(angle), steps(steps) {}
    bool execute() override;

    int axis;  // 3 turn, 4 head
    float angle;
    int steps;
};
