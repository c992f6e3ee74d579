/*
 * Gathers the high scores, the save slots, the current and next state ids and the unlock, mode and
 * cheat flags in one plain object.
 */
#pragma once
#include <cstdint>

#include "engine/HighScores.h"
#include "engine/SavedGame.h"

// The player's progress and choices, which outlive every state.
class Profile {
public:
    enum StateId { Intro = 0, NoState = 1, Menu = 2, Game = 3, Shop = 4, Ending = 5 };

    // A default SavedGame has an empty name, so the reset is what gives the slots their "SLOT 1"
    // to "SLOT 6" labels.
    Profile() { resetSavedGames(); }
    void resetSavedGames() { SavedGame::resetAll(savedGames); }

    HighScores highScores;
    SavedGame savedGames[SavedGame::kSlots];
    // Held as plain integers, so turning one back into a StateId needs a cast; 0 is Intro.
    int32_t stateId = 0;
    int32_t nextStateId = 0;
    int32_t difficulty = 1;
    int32_t stage = 0;
    int32_t shopHelpCount = 0;
    uint8_t turboUnlocked = 0;
    uint8_t turboMode = 0;
    uint8_t swarmUnlocked = 0;
    uint8_t swarmMode = 0;
    uint8_t gameAbandoned = 0;
    uint8_t savedGameUsed = 0;
    uint8_t cheatEnabled = 0;
    uint8_t cheatCash = 0;
    uint8_t cheatLives = 0;
    uint8_t cheatInfiniteBombs = 0;
    uint8_t cheatTachyonHornets = 0;
    uint8_t cheatWavesTorpedoes = 0;
    uint8_t cheatAll = 0;
    uint8_t showFps = 0;
};
