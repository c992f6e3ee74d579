/*
 * Loads the boss's resources in preload and creates it in execute.
 */
#include "world/BossCommand.h"

#include "world/GameState.h"

void BossCommand::preload() { gLevelGame->spawnBoss(index, true); }

bool BossCommand::execute() {
    gLevelGame->spawnBoss(index, false);
    return true;
}
