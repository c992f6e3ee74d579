#pragma once
#include <gtest/gtest.h>

#include <SDL/SDL_keysym.h>

#include <algorithm>
#include <memory>

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsArchive.h"
#include "frontend/EndingState.h"
#include "media/MeshManager.h"
#include "player/PlayerShip.h"
#include "support/FakeInput.h"
#include "support/ManualClock.h"

// The ending over the content archive of the run folder, with its meshes and ground but without
// textures or sound, stepped frame by frame on a manual clock exactly as the main loop does.
class EndingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        archive = std::make_unique<VfsArchive>();
        try {
            archive->mount("data/krail.dat");
        } catch (const std::string&) {
            GTEST_SKIP() << "no content archive in the run folder";
        }
        Random::reset();
        savedFiles = gFileSystem;
        gFileSystem = archive.get();
        meshes.fileSystem = archive.get();
        gMeshManager = &meshes;
        keyboard = std::make_unique<Keyboard>(&input);
        gKeyboard = keyboard.get();
        profile.stage = 13;
        profile.stateId = Profile::Game;
        profile.nextStateId = Profile::Ending;
        ship.lives = 3;
        ship.score = 100000;
        ending = std::make_unique<EndingState>();
        ending->setClock(&clock);
        ending->ship = &ship;
        ending->profile = &profile;
        ending->init();
        ready = true;
    }
    void TearDown() override {
        if (!ready)
            return;
        ending->leave();
        ending.reset();
        gKeyboard = nullptr;
        gMeshManager = nullptr;
        meshes.releaseAll();
        gFileSystem = savedFiles;
    }

    // One frame holding exactly one fixed step; Escape is pressed afresh for that step when asked.
    void frame(bool escape = false) {
        input.keys[SDLK_ESCAPE] = escape ? 1 : 0;
        keyboard->update();
        if (escape)
            keyboard->counters[SDLK_ESCAPE] = 0;
        clock.advanceSeconds(State::kTimeStep);
        ending->runFrame();
        ++steps;
    }
    bool inRoots(const Node* node) const {
        return std::find(ending->roots.begin(), ending->roots.end(), node) != ending->roots.end();
    }

    std::unique_ptr<VfsArchive> archive;
    VirtualFileSystem* savedFiles = nullptr;
    MeshManager meshes;
    FakeInput input;
    std::unique_ptr<Keyboard> keyboard;
    ManualClock clock;
    Profile profile;
    PlayerShip ship;
    std::unique_ptr<EndingState> ending;
    int steps = 0;
    bool ready = false;
};
