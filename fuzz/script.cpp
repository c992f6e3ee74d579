// Stage command scripts: every keyword's argument parsing, without running the commands.
#include "FuzzInput.h"
#include "engine/Globals.h"
#include "world/GameState.h"
#include "world/LevelScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Light commands bind to the game's lights while they are read.
    static GameState* game = [] {
        auto* g = new GameState;
        gGame = gLevelGame = gLightGame = gWeaponGame = g;
        return g;
    }();
    (void)game;
    std::istringstream in = fuzzStream(data, size);
    LevelScript script;
    FUZZ_GUARDED(script.load(in));
    return 0;
}
