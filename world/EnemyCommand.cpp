/*
 * Makes one call for both phases; the last argument selects preloading.
 */
#include "world/EnemyCommand.h"

#include "world/GameState.h"

void EnemyCommand::preload() { gLevelGame->spawnEnemy(position, fileName, true); }

bool EnemyCommand::execute() {
    gLevelGame->spawnEnemy(position, fileName, false);
    return true;
}
