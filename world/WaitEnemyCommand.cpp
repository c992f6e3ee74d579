/*
 * Holds the script until the enemy count falls to a limit fixed on the first call: 10 enemies at
 * factor 0.5 give 5.
 */
#include "world/WaitEnemyCommand.h"

#include "engine/DataNumber.h"
#include "world/GameState.h"

bool WaitEnemyCommand::execute() {
    const int count = static_cast<int>(gLevelGame->enemies.size());
    if (limit == -1)
        limit = DataNumber::toInt(static_cast<float>(count) * factor);
    return count <= limit;
}
