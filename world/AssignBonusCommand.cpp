/*
 * Execution returns true whether or not the rule passes; only a pass overwrites the pending bonus.
 */
#include "world/AssignBonusCommand.h"

#include "world/GameState.h"

bool AssignBonusCommand::execute() {
    if (passes())
        gLevelGame->nextEnemyBonus = kind;
    return true;
}
