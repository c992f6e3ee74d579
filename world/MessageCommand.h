#pragma once
#include <string>

#include "world/LevelCommand.h"

// "message": two lines shown in the message panel for 100 steps.
class MessageCommand : public LevelCommand {
public:
    MessageCommand(const std::string& first, const std::string& second);
    bool execute() override;

    std::string lines[2];
};
