/*
 * Overwrites the stage clock with the stored count in one call.
 */
#include "world/TimeCommand.h"

#include "world/GameState.h"

bool TimeCommand::execute() {
    gLevelGame->stageTime = steps;
    return true;
}
