/*
 * Spawns the bonus if the inherited rule passes; the script continues regardless.
 */
#include "world/BonusCommand.h"

#include "world/GameState.h"

bool BonusCommand::execute() {
    if (passes())
        gLevelGame->spawnBonus(kind);
    return true;
}
