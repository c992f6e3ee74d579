/*
 * Requests the clear with delay 0; turbo mode adds its own.
 */
#include "world/EndStageCommand.h"

#include "world/GameState.h"

bool EndStageCommand::execute() {
    gLevelGame->endStage(0);
    return true;
}
