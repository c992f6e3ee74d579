#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "player/PlayerShip.h"
#include "support/FakeInput.h"
#include "support/MemoryFileSystem.h"
#include "world/GameState.h"

// A game state with a ship, a profile and a keyboard the test presses, published as the
// current game; no window, no managers: the media lookups are skipped.
class WorldFixture {
public:
    WorldFixture() {
        Random::reset();
        savedFileSystem = gFileSystem;
        gFileSystem = &files;
        keyboard = std::make_unique<Keyboard>(&input);
        gKeyboard = keyboard.get();
        profile.difficulty = 1;
        ship.profile = &profile;
        ship.reset();
        game.ship = &ship;
        game.profile = &profile;
        game.init();
    }
    ~WorldFixture() {
        game.leave();
        gKeyboard = nullptr;
        gFileSystem = savedFileSystem;
        gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
    }

    // Reads a level made of the given script (and optional extra level keys) and enters it.
    void startLevel(const std::string& script, const std::string& extraKeys = "") {
        files.files["t/t.seq"] = script;
        files.files["t/t.lvl"] = "sequence=t/t.seq\n" + extraKeys;
        game.loadLevel("t/t.lvl");
        game.enter();
    }

    // Holds a key for one step: down with a fresh counter.
    void press(int code) {
        input.keys[code] = 1;
        keyboard->update();
        keyboard->counters[code] = 0;
    }
    void release(int code) {
        input.keys[code] = 0;
        keyboard->update();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            game.step();
    }

    MemoryFileSystem files;
    VirtualFileSystem* savedFileSystem = nullptr;
    FakeInput input;
    std::unique_ptr<Keyboard> keyboard;
    Profile profile;
    PlayerShip ship;
    GameState game;
};
