/*
 * Hands its step count to the level game, finishing at once.
 */
#include "world/InvincibleCommand.h"

#include "world/GameState.h"

bool InvincibleCommand::execute() {
    gLevelGame->nextEnemyImmunity = steps;
    return true;
}
