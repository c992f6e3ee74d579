/*
 * Queues the bonus if the inherited rule passes, finishing either way.
 */
#include "world/NextBonusCommand.h"

#include "world/GameState.h"

bool NextBonusCommand::execute() {
    if (passes())
        gLevelGame->queueBonus(kind);
    return true;
}
