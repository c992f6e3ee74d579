#pragma once
#include "world/LevelCommand.h"

// "endstage": requests the stage clear with no extra delay.
class EndStageCommand : public LevelCommand {
public:
    bool execute() override;
};
