/*
 * Passes the ramp to the game, replacing any still running.
 */
#include "world/ChangeScrollSpeedCommand.h"

#include "world/GameState.h"

bool ChangeScrollSpeedCommand::execute() {
    gLevelGame->setScrollSpeed(steps, speed);
    return true;
}
