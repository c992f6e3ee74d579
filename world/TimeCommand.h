#pragma once
#include "world/LevelCommand.h"

// "time": sets the stage clock.
class TimeCommand : public LevelCommand {
public:
    explicit TimeCommand(int steps) : steps(steps) {}
    bool execute() override;

    int steps;
};
