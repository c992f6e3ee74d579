/*
 * Starts a new game from the menu: the chosen mode is translated into profile settings, the next
 * state is set to the game, and the menu is told to finish.
 */
#include "frontend/DifficultyButton.h"

#include "engine/Profile.h"

void DifficultyButton::activate()
{
    if (!profile)
        return;
    // SWARM and TURBO are played at NORMAL.
    static const struct {
        int32_t difficulty;
        uint8_t swarm, turbo;
    } kModes[ModeCount] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 0, 1}};
    // Rows follow the Mode enum, so Turbo (4) selects {1, 0, 1}; an index outside the table falls
    // back to Normal.
    const auto& m = kModes[mode >= 0 && mode < ModeCount ? mode : Normal];
    profile->difficulty = m.difficulty;
    profile->swarmMode = m.swarm;
    profile->turboMode = m.turbo;
    // EndingState pays its no-loading bonus only while this is 0.
    profile->savedGameUsed = 0;
    profile->stage = 0;
    profile->nextStateId = Profile::Game;
    if (finished)
        *finished = 1;
}
