#pragma once
#include "world/BonusRuleCommand.h"

// "bonus": places a bonus on the playfield at once.
class BonusCommand : public BonusRuleCommand {
public:
    using BonusRuleCommand::BonusRuleCommand;
    bool execute() override;
};
