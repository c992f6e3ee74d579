#pragma once
#include "world/LevelCommand.h"

// "changescrollspeed": ramps the scroll speed to a value over some steps.
class ChangeScrollSpeedCommand : public LevelCommand {
public:
    ChangeScrollSpeedCommand(int steps, float speed) : steps(steps), speed(speed) {}
    bool execute() override;

    int steps;
    float speed;
};
