/*
 * Runs the ending step by step and checks when things happen: the order and length of the flight,
 * planet and credits phases, what joins or leaves the root list, and how colours, sounds and
 * positions change on the way. Tests enter the ending, advance it with run, runUntil or single
 * frames, and compare the fixture's step count with fixed numbers counted from the entry. The
 * count therefore goes back to 0 before another entry that is timed again. The last two tests
 * drive the parade code directly, without running frames.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "media/Material.h"
#include "media/Mesh.h"
#include "media/SoundManager.h"
#include "tests/frontend/EndingFixture.h"
#include "world/Ground.h"

namespace {

class EndingTimeline : public EndingFixture {
protected:
    // The step on which each scene stage was first seen, keyed "phase.stage".
    std::map<std::string, int> run(int limit = 4000) {
        std::map<std::string, int> seen;
        // The limit ends the loop if the ending never finishes; a normal run takes about 2820
        // steps, well under 4000.
        while (!ending->finished && steps < limit) {
            frame();
            const int sub = ending->phase == 1   ? ending->flightStage
                            : ending->phase == 2 ? ending->planetStage
                                                 : ending->creditsMode;
            // emplace leaves an existing key alone, so the map keeps the first step of a stage
            // however long it lasts.
            seen.emplace(std::to_string(ending->phase) + "." + std::to_string(sub), steps);
        }
        return seen;
    }
    void runUntil(int step) {
        while (steps < step)
            frame();
    }
};

TEST_F(EndingTimeline, FlightPlanetAndCreditsFollowEachOtherThenTheEndingFinishes) {
    struct Case {
        const char* what;
        bool turbo;
        size_t lines;
        // The extra unlock line in TURBO mode lengthens the column by one, and the last line then
        // needs 14 more steps to leave: 2386 - 2372.
        int creditSteps;
    } cases[] = {{"NORMAL, first finish", false, 133, 2372}, {"TURBO, every mode won", true, 134, 2386}};
    for (const Case& c : cases) {
        profile.difficulty = 1;
        profile.turboMode = c.turbo;
        profile.swarmUnlocked = profile.turboUnlocked = c.turbo;
        steps = 0;
        ending->enter();
        ASSERT_EQ(ending->texts.size(), c.lines) << c.what;
        ASSERT_EQ(ending->phase, 1);
        ASSERT_TRUE(inRoots(ending->ground));
        EXPECT_FALSE(inRoots(&ending->shipModel));

        const std::map<std::string, int> seen = run();
        ASSERT_TRUE(ending->finished) << c.what;
        // Wait 60, climb 11, fireball 44 + 42 and one more step: the planet at 158; glow 107, flash
        // 41, debris 141; then the credits, which end when the last line has left the screen.
        EXPECT_EQ(seen.at("1.1"), 60) << c.what;
        EXPECT_EQ(seen.at("1.2"), 71) << c.what;
        EXPECT_EQ(seen.at("1.3"), 157) << c.what;
        EXPECT_EQ(seen.at("2.0"), 158) << c.what;
        EXPECT_EQ(seen.at("2.1"), 265) << c.what;
        EXPECT_EQ(seen.at("2.2"), 306) << c.what;
        EXPECT_EQ(seen.at("3.0"), 447) << c.what;
        EXPECT_EQ(seen.at("3.1"), 447 + 800) << c.what;
        // The dive waits for a low point of the hover (at most one lap of its slowest phase).
        EXPECT_GT(seen.at("3.2"), 447 + 800 + 30) << c.what;
        EXPECT_LT(seen.at("3.2"), 447 + 800 + 110 + 40) << c.what;
        EXPECT_NEAR(steps, 158 + 289 + c.creditSteps, 1) << c.what;
        EXPECT_EQ(profile.nextStateId, Profile::Ending) << "the switch decides where to go next";
        ending->leave();
    }
}

TEST_F(EndingTimeline, TheFlightShowsShipFireballAndARedderingSky) {
    ending->enter();
    runUntil(60);
    EXPECT_TRUE(inRoots(&ending->shipModel));
    EXPECT_FLOAT_EQ(ending->shipModel.position.y, -35.0f);
    runUntil(71);
    EXPECT_TRUE(inRoots(&ending->flash));
    EXPECT_TRUE(inRoots(&ending->sceneEmitter));
    EXPECT_FALSE(ending->sceneEmitter.emitting);
    runUntil(113);
    EXPECT_TRUE(inRoots(&ending->shipModel));
    runUntil(114);
    EXPECT_LT(ending->flash.position.z, -10.0f);
    // The flames spread across the fireball and thicken with it.
    const float h = ending->flash.halfSize;
    // Eight flames a quarter of h apart fit these ends: flame 0 at -h and flame 7 at -h + 7 * h /
    // 4 = 0.75 * h.
    EXPECT_FLOAT_EQ(ending->flashFlames[0].position.x, -h);
    EXPECT_FLOAT_EQ(ending->flashFlames[7].position.x, 0.75f * h);
    EXPECT_EQ(ending->flashFlames[7].burst, uint32_t(h / 2.0f));
    EXPECT_FLOAT_EQ(ending->flashFlames[7].spread, h / 4.0f);
    // The fireball reaches z = -10 on step 115 and the emitter follows one step later, so the
    // checks on both steps pin down that order.
    runUntil(115);
    EXPECT_FALSE(inRoots(&ending->shipModel)) << "gone past the top, 43 steps into the approach";
    EXPECT_GE(ending->flash.position.z, -10.0f);
    EXPECT_FALSE(ending->sceneEmitter.emitting);
    runUntil(116);
    EXPECT_TRUE(ending->sceneEmitter.emitting) << "the fire wall burns once the fireball is here";
    EXPECT_LT(ending->flash.colour.x, 1.0f);
    runUntil(157);
    EXPECT_NEAR(ending->sky.colour[0], 1.0f, 1e-6f);
    EXPECT_NEAR(ending->sky.colour[1], 0.32f, 0.01f);
    EXPECT_NEAR(ending->sky.colour[2], 0.32f, 0.01f);
    EXPECT_GT(ending->sky.colour[2], 0.3f);
}

TEST_F(EndingTimeline, EscapeEndsTheEndingOnlyOnceTheShipHasGone) {
    profile.difficulty = 1;
    ending->enter();
    // Pressed during the flight, the planet, the hover and the dive: swallowed.
    for (int at : {30, 200, 300, 600, 447 + 801}) {
        // Stopping one step short makes the key press fall on exactly the step named in the list.
        runUntil(at - 1);
        frame(true);
        EXPECT_FALSE(ending->finished) << "pressed on step " << at;
    }
    EXPECT_EQ(ending->creditsMode, 1);
    // The hover's low point decides when this stage begins, so the loop waits for the stage
    // instead of a fixed step. It is due before step 1397, and 2000 keeps a failure from looping
    // forever.
    while (ending->creditsMode != 2 && steps < 2000)
        frame();
    ASSERT_EQ(ending->creditsMode, 2);
    frame();
    EXPECT_FALSE(ending->finished);
    const float before = ending->texts.front().position.y;
    frame(true);
    EXPECT_TRUE(ending->finished);
    EXPECT_EQ(ending->texts.front().position.y, before) << "the step ends at once";
}

TEST_F(EndingTimeline, ThePlanetReddensBlowsUpOnceWithItsSoundAndBreaksIntoDebris) {
    SoundManager sound;
    sound.setFileSystem(archive.get());
    gSoundManager = &sound;
    ending->enter();
    Mix_Chunk* bang = sound.getSound("sounds/planet.wav");
    ASSERT_NE(bang, nullptr);
    auto bangsPlaying = [&] {
        int n = 0;
        // Mix_GetChunk can still return the chunk of a sound that has ended, so Mix_Playing has to
        // be asked as well.
        for (int channel = 0; channel < SoundManager::kMixChannels; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == bang)
                ++n;
        return n;
    };
    ::material& block = meshes.getMesh("planetezestor.lml")->material;
    runUntil(158 + 33);
    EXPECT_FLOAT_EQ(block.diffuse[1], 0.8f);
    // Reddening starts on planet step 34 and runs through step 107, which makes 74 steps. Diffuse
    // green goes from 0.8 to 0.8 - 74 * 0.0075 = 0.245, while the ambient falls twice as fast.
    runUntil(158 + 34);
    EXPECT_NEAR(block.diffuse[1], 0.8f - 0.0075f, 1e-5f);
    EXPECT_NEAR(block.ambient[1], 0.8f - 0.015f, 1e-5f);
    EXPECT_NEAR(block.emission[0], 0.0075f, 1e-5f);
    runUntil(158 + 103);
    EXPECT_EQ(bangsPlaying(), 0);
    runUntil(158 + 104);
    EXPECT_EQ(bangsPlaying(), 1);
    runUntil(158 + 107);
    EXPECT_EQ(ending->planetStage, 1);
    // 74 steps of reddening: the ambient has reached its floor, the rest is still on its way.
    EXPECT_NEAR(block.diffuse[1], 0.8f - 74 * 0.0075f, 1e-4f);
    EXPECT_EQ(block.diffuse[2], block.diffuse[1]);
    EXPECT_NEAR(block.specular[1], 0.8f - 74 * 0.0075f, 1e-4f);
    // The bounds leave room for the last step of 0.015 to land a little below the floor: 0.8 - 47
    // * 0.015 = 0.095.
    EXPECT_LE(block.ambient[1], 0.1f);
    EXPECT_GT(block.ambient[1], 0.1f - 0.0075f);
    EXPECT_NEAR(block.emission[0], 74 * 0.0075f, 1e-4f);
    EXPECT_EQ(block.diffuse[0], 0.8f);
    EXPECT_TRUE(inRoots(&ending->flash));
    EXPECT_FALSE(inRoots(&ending->debris[0]));
    runUntil(306);
    EXPECT_NEAR(ending->flash.halfSize, 80.1f, 1e-3f);
    EXPECT_TRUE(inRoots(&ending->debris[0]));
    EXPECT_TRUE(inRoots(&ending->debris[299]));
    runUntil(307);
    EXPECT_FALSE(inRoots(&ending->planet));
    const Vector3 start = ending->debris[7].position;
    frame();
    EXPECT_TRUE(ending->debris[7].position.approxEquals(start + ending->debrisVelocity[7]));
    // Step 446 is the last of the planet phase. A count of 1 needs the sound to be still playing
    // 184 steps after it began, and a second start would make it 2.
    runUntil(446);
    EXPECT_EQ(bangsPlaying(), 1) << "played exactly once";
    // The next ending starts from a grey planet again.
    ending->leave();
    ending->enter();
    EXPECT_EQ(block.diffuse[1], 0.8f);
    EXPECT_EQ(block.ambient[1], 0.8f);
    EXPECT_EQ(block.emission[0], 0.0f);
    ending->leave();
    gSoundManager = nullptr;
}

// Credits on EASY, at NORMAL and in SWARM mode: the showcase, the column and the parade.
TEST_F(EndingTimeline, CreditsShowPagesOrTheParadeAndPlaceTheColumnByDifficulty) {
    struct Case {
        const char* what;
        int difficulty;
        bool swarm;
        bool showcase;
        float columnX;
    } cases[] = {
        {"EASY", 0, false, false, 20.0f},
        {"NORMAL", 1, false, true, 30.0f},
        {"SWARM", 1, true, false, 30.0f},
    };
    // A copy, not a reference, so that later changes to the cached block would show up in the
    // comparison.
    const material cachedBomber = meshes.getMesh("bomber.lml")->material;
    for (const Case& c : cases) {
        profile.difficulty = c.difficulty;
        profile.swarmMode = c.swarm;
        steps = 0;
        ending->enter();
        while (!(ending->phase == 3 && ending->creditsMode == 2) && steps < 2000)
            frame();
        ASSERT_EQ(ending->creditsMode, 2) << c.what;
        const int pagesFrom = steps;
        int shownIndex = ending->showcaseIndex;
        int pageChanges = 0, hiddenSteps = 0, spawns = 0;
        std::vector<int> spawnSteps;
        size_t lastRoots = ending->roots.size();
        auto pageStep = [&] {
            frame();
            if (ending->showcaseIndex != shownIndex) {
                ++pageChanges;
                EXPECT_EQ((steps - pagesFrom) % 255, 0) << c.what << " page at " << steps;
                shownIndex = ending->showcaseIndex;
            }
            if (ending->showcaseNode.hidden)
                ++hiddenSteps;
            if (ending->roots.size() > lastRoots) {
                spawns += int(ending->roots.size() - lastRoots);
                spawnSteps.push_back(steps - pagesFrom);
            }
            lastRoots = ending->roots.size();
        };
        pageStep();
        EXPECT_EQ(inRoots(&ending->showcaseNode), c.showcase) << c.what;
        // In the two other cases the ship has left the roots by the first step of this stage; in
        // SWARM mode it stays.
        EXPECT_EQ(inRoots(&ending->creditsShip), c.swarm) << c.what << ": the parade leaves the ship be";
        for (int k = 2; k <= 600; ++k)
            pageStep();
        EXPECT_FLOAT_EQ(ending->texts.front().position.x, c.columnX) << c.what;
        if (c.swarm) {
            EXPECT_EQ(pageChanges, 0) << c.what;
            EXPECT_FALSE(spawnSteps.empty());
            for (size_t i = 1; i < spawnSteps.size(); ++i)
                EXPECT_EQ(spawnSteps[i] - spawnSteps[i - 1], 120) << c.what;
        } else {
            // 600 steps hold two changes, at 255 and 510. EASY lands here too: the pages keep
            // turning although its showcase node is not in the roots.
            EXPECT_EQ(pageChanges, 2) << c.what << ": a new model every 255 steps";
            EXPECT_EQ(hiddenSteps, 2 * 25) << c.what << ": hidden for the last 25 of each page";
            EXPECT_EQ(spawns, 0) << c.what;
        }
        // The showcase wears its own material; the enemy's cached block stays as it was.
        const material& now = meshes.getMesh("bomber.lml")->material;
        EXPECT_EQ(now.ambient[0], cachedBomber.ambient[0]) << c.what;
        EXPECT_EQ(now.emission[0], cachedBomber.emission[0]) << c.what;
        EXPECT_FLOAT_EQ(ending->showcaseNode.material->ambient[0], 0.3f) << c.what;
        EXPECT_FLOAT_EQ(ending->showcaseNode.material->shininess, 32.0f) << c.what;
        ending->leave();
    }
}

TEST_F(EndingTimeline, TheParadeSpawnsGroupsOfThreeIntoARingOfAHundred) {
    ending->enter();
    // Starting from an empty list leaves nothing but parade models in it. No frame runs
    // afterwards, so finished models are not taken out and the size grows by exactly three per
    // group.
    ending->roots.clear();
    const char* leaders[9] = {"boss_ville.lml", "dagger.lml", "bluebaleine.lml", "dagger.lml",  "bomber.lml",
                              "coquor.lml",     "freg.lml",   "big_turtle.lml",  "boss_desert.lml"};
    // 34 groups are 102 models, two more than the ring holds: the last group takes slots 99, 0 and
    // 1, which leaves the next slot at 2.
    for (int group = 0; group < 34; ++group) {
        const size_t before = ending->roots.size();
        // The very first call spawns; after that a group needs 120 calls, of which the first 119
        // must add nothing.
        const int calls = group == 0 ? 1 : 120;
        for (int k = 1; k <= calls; ++k) {
            ending->spawnParade();
            if (k < calls) {
                ASSERT_EQ(ending->roots.size(), before) << "group " << group << " early at " << k;
            }
        }
        ASSERT_EQ(ending->roots.size(), before + 3) << "group " << group;
        auto it = ending->roots.end();
        const Node* third = *--it;
        const Node* second = *--it;
        const Node* lead = *--it;
        const int slot = (group * 3) % 100;
        EXPECT_EQ(lead, &ending->paradeModels[slot]) << group;
        EXPECT_EQ(second, &ending->paradeModels[(slot + 1) % 100]) << group;
        EXPECT_EQ(third, &ending->paradeModels[(slot + 2) % 100]) << group;
        const ParadeModel& m = ending->paradeModels[slot];
        EXPECT_EQ(m.mesh, meshes.getMesh(leaders[group % 9])) << group;
        EXPECT_EQ(m.position.z, -800.0f);
        EXPECT_EQ(m.speed, 5.0f);
        EXPECT_EQ(ending->paradeModels[(slot + 1) % 100].spinThird, 0.1f);
    }
    EXPECT_EQ(ending->paradeSlot, 2) << "slot 99 was followed by slot 0";
}

TEST_F(EndingTimeline, AParadeModelSpinsAndFliesUntilItHasPassedTheCamera) {
    ParadeModel m;
    m.position.set(-7.0f, 0.0f, -800.0f);
    m.speed = 5.0f;
    m.spinThird = 0.1f;
    // From z = -800 at 5 a step the model is at 20 after 164 steps and at 25 after 165, so it
    // lives at 20 and is dead at 25.
    for (int k = 1; k < 165; ++k) {
        m.update();
        ASSERT_FALSE(m.dead) << k;
    }
    m.update();
    EXPECT_TRUE(m.dead);
    // 165 turns of 0.1 make 16.5 radians, while atan2 answers within half a turn either way.
    // remainder folds the expected angle into the same range, here about -2.35.
    EXPECT_NEAR(std::atan2(m.rotation.col0.y, m.rotation.col0.x), std::remainder(165 * 0.1, 2 * M_PI), 1e-3);
}

}  // namespace
