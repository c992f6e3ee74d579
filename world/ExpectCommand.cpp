/*
 * Sets the tier BonusRuleCommand compares against; kinds except 1 mean primary.
 */
#include "world/ExpectCommand.h"

#include "world/GameState.h"

bool ExpectCommand::execute() {
    if (kind == 1)
        gLevelGame->expectedSecondary = tier;
    else
        gLevelGame->expectedPrimary = tier;
    return true;
}
