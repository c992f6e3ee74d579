#pragma once
#include "world/LevelCommand.h"

// "ennemiboss": brings in the stage's boss.
class BossCommand : public LevelCommand {
public:
    explicit BossCommand(int index) : index(index) {}
    bool execute() override;
    void preload() override;

    int index;
};
