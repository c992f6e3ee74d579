/*
 * Steps the intro with scripted keys over a working music channel and checks three things: the
 * fade level of the logo quad, the tune playing and the state handed on. A step sets the held
 * keys, lets the keyboard and mouse read them and only then steps the intro, so the level returned
 * belongs to that step. Timing is counted in steps, not in seconds.
 */
#include "engine/Profile.h"
#include "frontend/IntroState.h"
#include "tests/frontend/MusicFixture.h"

#include <SDL/SDL_keysym.h>

#include <vector>

namespace {

class IntroStateTest : public MusicFixture {
protected:
    void SetUp() override
    {
        // The sound manager must be installed before enter(), which already starts the first
        // logo's tune.
        MusicFixture::SetUp();
        intro.profile = &profile;
        profile.stateId = Profile::Intro;
        intro.enter();
    }
    // One step with these keys down; returns the fade level after it.
    float step(const std::vector<int>& keys = {})
    {
        hold(keys);
        frame();
        intro.step();
        return intro.logoQuad.colour[0];
    }

    Profile profile;
    IntroState intro;
};

TEST_F(IntroStateTest, TheLogosFadeAndTheMenuFollowsOnStep312WithTheTitleMusicPlaying)
{
    EXPECT_EQ(intro.logoQuad.colour[0], 0.0f);
    EXPECT_EQ(playing(), tune("logo-quiven"));
    std::vector<float> level;
    int steps = 0;
    while (!intro.finished && steps < 400) {
        level.push_back(step());
        ++steps;
        // The counter has gone up by now, so 151 means the step with count 150 is done.
        if (steps == 151) {
            EXPECT_EQ(playing(), tune("logo-ko")) << "the game logo's jingle";
        }
        if (steps == 280) {
            EXPECT_EQ(profile.stateId, Profile::Intro);
        }
    }
    EXPECT_EQ(steps, 313);  // the step on which the count is 312
    EXPECT_EQ(profile.nextStateId, Profile::Menu);
    EXPECT_EQ(profile.stateId, Profile::NoState);
    EXPECT_EQ(playing(), tune("main"));

    // level[c] is the level left by the step with count c, because the first step fills index 0.
    EXPECT_NEAR(level[39], 1.0f, 1e-4f);
    EXPECT_NEAR(level[40], 1.025f, 1e-4f);  // the last rise starts just below 1
    EXPECT_NEAR(level[100], 1.025f, 1e-4f);
    EXPECT_LT(level[120], level[101]);
    for (int c = 143; c <= 149; ++c)
        EXPECT_LT(level[c], 0.03f) << c;
    EXPECT_GT(level[199], 0.99f);
    EXPECT_EQ(level[311], level[199]);
}

TEST_F(IntroStateTest, EscapeOnTheFirstStepEndsAtOnceBeforeTheTitleMusic)
{
    step({SDLK_ESCAPE});
    EXPECT_EQ(intro.finished, 1);
    EXPECT_EQ(profile.nextStateId, Profile::Menu);
    EXPECT_EQ(profile.stateId, Profile::Intro);  // the menu starts the title music itself
    EXPECT_NE(playing(), tune("main"));
}

TEST_F(IntroStateTest, EscapeAfterTheTitleMusicStartedKeepsIt)
{
    // The first test still sees Intro after step 280; 290 steps go past the start of the title
    // tune but stay short of the end at 313.
    for (int c = 0; c < 290; ++c)
        step();
    ASSERT_EQ(intro.finished, 0);
    step({SDLK_ESCAPE});
    EXPECT_EQ(intro.finished, 1);
    EXPECT_EQ(profile.stateId, Profile::NoState);
    EXPECT_EQ(playing(), tune("main"));
}

}  // namespace
