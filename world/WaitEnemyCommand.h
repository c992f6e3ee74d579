#pragma once
#include "world/LevelCommand.h"

// "waitennemi": holds the script until the enemy list has shrunk to a share of its size.
class WaitEnemyCommand : public LevelCommand {
public:
    explicit WaitEnemyCommand(float factor) : factor(factor) {}
    bool execute() override;

    int limit = -1;
    float factor;
};
