// The real application through its main loop, with the content set and a clock of the test's own:
// what happens while the window is away, and the title music on its way from the intro to the menu.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Globals.h"
#include "media/Font.h"
#include "media/SoundManager.h"
#include "platform/WindowActivity.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"

namespace {

// The window as the test has it: there, or away for one pass of the loop, in which the loop waits for
// the next event. (The test server gives no reliable input focus of its own.)
class TestWindow : public WindowActivity {
public:
    bool playable() override { return !away; }
    void waitForEvent() override {
        ++waits;
        if (whileAway) whileAway();
        away = false;
    }

    bool away = false;
    int waits = 0;
    std::function<void()> whileAway;
};

// The channel whose halts are counted, from the mixer's own report.
std::atomic<int> watchedChannel{-1};
std::atomic<int> watchedHalts{0};
void noteFinished(int channel) {
    if (channel == watchedChannel) ++watchedHalts;
}

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        char runFolder[PATH_MAX];
        ASSERT_NE(getcwd(runFolder, sizeof runFolder), nullptr);
        if (access("data/krail.dat", R_OK) != 0) GTEST_SKIP() << "no content archive in the run folder";
        dir = std::make_unique<TempDir>();
        ASSERT_EQ(symlink((std::string(runFolder) + "/data").c_str(), "data"), 0);
        TempDir::writeFile("KrailOskir.cfg", "res = 0\nres_bpp = 32\nshadow_quality = 0\n");
        WindowActivity::setForTests(&window);
        app = std::make_unique<Application>();
        // Before start-up: the states take the clock's frequency when they are initialised.
        app->introState.setClock(&clock);
        app->menuState.setClock(&clock);
        ASSERT_EQ(app->startUp(), 0);
        ASSERT_EQ(app->currentState, &app->introState);
        ASSERT_TRUE(gSoundManager && gSoundManager->isEnabled()) << "the tests run on SDL's dummy audio driver";
        ASSERT_EQ(gFont->name, "fontinter.tex") << "the name a new video mode builds the font from";
    }
    void TearDown() override {
        Mix_ChannelFinished(nullptr);
        WindowActivity::setForTests(nullptr);
        if (app) app->quit();
        app.reset();
        dir.reset();
    }
    // One pass of the main loop after the given time.
    void pass(double seconds) {
        clock.advanceSeconds(seconds);
        app->runIteration();
    }

    std::unique_ptr<TempDir> dir;
    TestWindow window;
    ManualClock clock;
    std::unique_ptr<Application> app;
};

TEST_F(MainLoopTest, LosingTheFocusPausesTheGameUntilItComesBackWithoutCatchingUp) {
    IntroState& intro = app->introState;
    for (int i = 0; i < 3; ++i) pass(State::kTimeStep);
    const int stepped = intro.stepCount;
    ASSERT_EQ(stepped, 3);
    const int channel = gSoundManager->getMusicChannel();
    ASSERT_TRUE(channel >= 0 && Mix_Playing(channel)) << "the studio's jingle";

    bool soundPaused = false;
    window.whileAway = [&] {
        soundPaused = Mix_Paused(channel) != 0;
        clock.advanceSeconds(5.0);
    };
    window.away = true;
    pass(State::kTimeStep);
    EXPECT_EQ(window.waits, 1);
    EXPECT_TRUE(soundPaused) << "the sound waits with the game";
    EXPECT_EQ(intro.stepCount, stepped) << "nothing is stepped while the window is away";
    EXPECT_EQ(Mix_Paused(channel), 0) << "the sound goes on when the window is back";

    // Back: the time away is dropped, so the next pass takes the one step its own time holds.
    pass(State::kTimeStep);
    EXPECT_EQ(window.waits, 1);
    EXPECT_EQ(intro.stepCount, stepped + 1);
}

TEST_F(MainLoopTest, TheTitleMusicGoesOnFromTheIntroIntoTheMenuWithoutRestarting) {
    SoundManager& sound = *gSoundManager;
    const double nineSteps = 9 * State::kTimeStep;  // as much as one frame catches up
    int passes = 0;
    while (app->profile.stateId != Profile::NoState && passes++ < 100) pass(nineSteps);
    ASSERT_EQ(app->profile.stateId, Profile::NoState) << "the intro never started the title music";
    const Mix_Chunk* title = sound.getMusic("data/bin/main.bin");
    const int channel = sound.getMusicChannel();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(channel >= 0 && Mix_Playing(channel));
    ASSERT_EQ(Mix_GetChunk(channel), title);
    // From here on any halt of that channel, a restart included, is reported.
    watchedChannel = channel;
    watchedHalts = 0;
    Mix_ChannelFinished(noteFinished);

    while (app->currentState == &app->introState && passes++ < 100) pass(nineSteps);
    ASSERT_EQ(app->currentState, &app->menuState);
    for (int i = 0; i < 3; ++i) pass(State::kTimeStep);
    EXPECT_EQ(app->profile.stateId, Profile::Menu);
    EXPECT_EQ(watchedHalts, 0) << "the title music was stopped or started again";
    EXPECT_EQ(sound.getMusicChannel(), channel);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(Mix_GetChunk(channel), title);
    EXPECT_EQ(sound.getMusic("data/bin/main.bin"), title) << "kept, not freed and read again";
}

}  // namespace
