#pragma once
#include <gtest/gtest.h>

#include <SDL/SDL_keysym.h>

#include <algorithm>
#include <memory>

#include "engine/Globals.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "frontend/EndingState.h"
#include "player/PlayerShip.h"
#include "support/ManualClock.h"
#include "support/RealArchive.h"

// The ending over the content archive of the run folder, with its meshes and ground but without
// textures or sound, stepped frame by frame on a manual clock exactly as the main loop does.
class EndingFixture : public RealArchive {
protected:
    void SetUp() override {
        RealArchive::SetUp();
        if (IsSkipped())
            return;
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
        if (ready) {
            ending->leave();
            ending.reset();
        }
        RealArchive::TearDown();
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

    ManualClock clock;
    Profile profile;
    PlayerShip ship;
    std::unique_ptr<EndingState> ending;
    int steps = 0;
    bool ready = false;
};
