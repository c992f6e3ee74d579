#pragma once
#include "world/LevelCommand.h"

// "expect": the weapon tier the stage expects the player to have reached.
class ExpectCommand : public LevelCommand {
public:
    ExpectCommand(int kind, int tier) : kind(kind), tier(tier) {}
    bool execute() override;

    int kind;  // 0 primary, 1 secondary
    int tier;
};
