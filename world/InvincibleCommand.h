#pragma once
#include "world/LevelCommand.h"

// "invincible": damage immunity for the next enemy the script spawns.
class InvincibleCommand : public LevelCommand {
public:
    explicit InvincibleCommand(int steps) : steps(steps) {}
    bool execute() override;

    int steps;
};
