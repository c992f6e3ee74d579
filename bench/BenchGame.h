#pragma once
#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

// A stage entered with a fresh ship that cannot be hit, so a step bench measures the lists and
// not the ship.
struct BenchGame {
    BenchGame()
    {
        gKeyboard = &keyboard;
        ship.profile = &profile;
        ship.reset();
        game.ship = &ship;
        game.profile = &profile;
        game.init();
        game.enter();
        game.playerInvulnerable = 1;
    }

    Keyboard keyboard;
    Profile profile;
    PlayerShip ship;
    GameState game;
};
