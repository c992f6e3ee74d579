#pragma once
#include "world/LevelCommand.h"

// "waittime": holds the script; a count of N lets the next command run N - 1 steps later.
class WaitTimeCommand : public LevelCommand {
public:
    explicit WaitTimeCommand(int steps) : steps(steps) {}
    bool execute() override;

    int steps;
};
