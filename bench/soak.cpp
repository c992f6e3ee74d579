// Soak: the first three stages played in turn for 30 000 fixed steps by a scripted pilot (firing,
// weaving, bombing), each for at most 4000 steps, with every fifth step drawn. Prints steps per
// second and the resident memory after the first round of the three stages (the warm-up: every
// cache filled) and at the end; run it under LeakSanitizer or valgrind for leaks.
//   cd build/run && SDL_AUDIODRIVER=dummy xvfb-run -a ../bench_soak [steps]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "BenchPilot.h"
#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsArchive.h"
#include "media/Font.h"
#include "media/MeshManager.h"
#include "media/Renderer.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

namespace {

// A stage that does not finish by itself is cut off here, so the first round takes at most 12,000
// steps.
const long kStageSteps = 4000;

// The second number in statm is the resident size in pages. With 4096-byte pages each counts as 4
// kB, so 250 pages give 1000 kB. If the file cannot be opened or parsed the result is 0.
long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    const long total = argc > 1 ? std::atol(argv[1]) : 30000;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video failed: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        resolutionIndex = 0;
        colorDepth = 32;
        Renderer renderer;
        renderer.init();

        VfsArchive archive;
        // The data path is relative, so the program has to start in the folder that holds data/.
        archive.mount("data/krail.dat");
        // Each global is set as soon as its object is ready, and the whole set stands before
        // game.init() and the first loadLevel().
        gFileSystem = &archive;
        TextureManager textures;
        textures.fileSystem = &archive;
        gTextureManager = &textures;
        MeshManager meshes;
        meshes.fileSystem = &archive;
        gMeshManager = &meshes;
        SoundManager sounds;
        sounds.setFileSystem(&archive);
        gSoundManager = &sounds;
        Font font;
        font.reserveLists();
        font.build("fontinter.tex");
        gFont = &font;
        Keyboard keyboard;
        gKeyboard = &keyboard;

        // Restarts the random sequence before the game is set up, so that runs meet the same
        // numbers.
        Random::reset();
        Profile profile;
        // A hundred lives: the pilot is hit, dies and respawns, yet plays each stage to its end.
        profile.cheatEnabled = 1;
        profile.cheatLives = 1;
        // One pilot serves all stages and its tick count is never reset. Bombs fall at ticks 300,
        // 900, 1500 and so on; if the first stage lasts its full 4000 steps, the second sees its
        // first bomb 500 steps in, at tick 4500.
        BenchPilot pilot(true);
        PlayerShip ship;
        ship.profile = &profile;
        GameState game;
        game.renderer = &renderer;
        game.ship = &ship;
        game.profile = &profile;
        game.init();

        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        long steps = 0;
        long warmKb = 0;
        int stages = 0;
        while (steps < total) {
            // Cycles through 0, 1, 2. If no stage ends early, 30,000 steps make seven full stages
            // and an eighth of 2000 steps.
            const int stage = stages % 3;
            ship.reset();
            // Set again after each reset, so the pilot keeps flying whether or not reset() keeps
            // the controller.
            ship.controller = &pilot;
            game.loadLevel(GameState::kStageFiles[stage]);
            game.enter();
            // A flag left over from the stage before would end the inner loop before its first
            // step.
            game.finished = 0;
            // Counted from the steps really played, since an earlier stage may have finished
            // before its limit.
            const long stageEnd = steps + kStageSteps;
            while (steps < total && steps < stageEnd && !game.finished) {
                // The pilot moves on before the step, so the step reads the keys for the new tick.
                pilot.tick();
                for (Node* root : game.roots)
                    root->storePrevious();
                for (Node* root : game.roots)
                    root->updateWorld();
                game.step();
                ++steps;
                // Counts over the whole run, not per stage. The list is emptied first, or it would
                // keep the entries of the previous drawn frame.
                if (steps % 5 == 0) {
                    game.renderList.clear();
                    for (Node* root : game.roots)
                        root->collect(game.renderList);
                    game.interpolateRoots(1.0f);
                    renderer.renderFrame(game.renderList);
                    SDL_GL_SwapBuffers();
                    SDL_Event event;
                    while (SDL_PollEvent(&event)) {
                    }
                }
            }
            std::printf("stage %s: %s after %ld steps, %zu enemies, resident %ld kB\n",
                        GameState::kStageFiles[stage], game.finished ? "over" : "running", steps,
                        game.enemies.size(), residentKb());
            game.leave();
            // Taken once, after leave(), so the third stage has already been left. It is the base
            // for the growth printed at the end, which therefore needs a run long enough to
            // complete three stages.
            if (++stages == 3)
                warmKb = residentKb();
        }
        // Includes loading the levels and the drawn frames, so steps per second is a figure for
        // the whole loop and not for game.step() alone.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const long endKb = residentKb();
        std::printf("soak: %ld steps in %.1f s, %.0f steps/s; resident %ld kB after the warm-up, %ld kB at the end "
                    "(%+ld kB)\n",
                    steps, seconds, steps / seconds, warmKb, endKb, endKb - warmKb);
        // The globals point at locals of this block, so they are cleared before those are
        // destroyed.
        gFont = nullptr;
        gKeyboard = nullptr;
        gSoundManager = nullptr;
        gMeshManager = nullptr;
        gTextureManager = nullptr;
        gFileSystem = nullptr;
        gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
        // Meshes and textures are released by hand while the renderer, declared before them and so
        // destroyed after them, still exists.
        meshes.releaseAll();
        textures.freeAll();
    } catch (const std::string& error) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        status = 1;
    }
    // Reached after success and after a caught error alike. By then the block has ended and its
    // objects are gone, so none of them outlives SDL.
    SDL_Quit();
    return status;
}
