#pragma once
#include "world/BonusRuleCommand.h"

// "assignbonus": the next spawned enemy drops the bonus when destroyed.
class AssignBonusCommand : public BonusRuleCommand {
public:
    using BonusRuleCommand::BonusRuleCommand;
    bool execute() override;
};
