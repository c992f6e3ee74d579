#pragma once
#include "world/BonusRuleCommand.h"

// "nextbonus": queues a bonus that drops where the next enemy dies.
class NextBonusCommand : public BonusRuleCommand {
public:
    using BonusRuleCommand::BonusRuleCommand;
    bool execute() override;
};
