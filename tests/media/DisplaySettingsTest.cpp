/*
 * Checks the choice of screen mode, video quality, gamma and vsync against a fake display. Each
 * test that needs one declares a FakeDisplay first, which supplies the modes, memory and answers
 * and records the calls made to it. Most results land in global variables that outlive a test, so
 * starting values are set before the calls and several tests put values back at the end.
 */
#include <gtest/gtest.h>

#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"
#include "FakeDisplay.h"

namespace {
// Run before each case, so that the best size and depth found for one mode list cannot carry over
// to the next.
void resetModes() {
    bestResolutionIndex = 0;
    maxColorDepth = 32;
}
}  // namespace

TEST(DisplayModes, BestSizeAndDepthFromTheModeList) {
    struct Case {
        std::vector<DisplayMode> modes;
        uint32_t best, depth, defaultIndex;
    } cases[] = {
        {{{640, 480, 32}, {1024, 768, 32}}, 2, 32, 1},
        {{{1280, 1024, 16}, {800, 600, 16}}, 3, 16, 1},
        // A 16-bit size does not count while 32-bit modes exist.
        {{{640, 480, 32}, {1600, 1200, 16}}, 0, 32, 0},
        // Odd sizes are ignored; 800 x 600 alone keeps the default at 640 x 480.
        {{{864, 486, 32}, {800, 600, 32}, {720, 480, 32}}, 1, 32, 0},
        {{}, 0, 16, 0},
    };
    for (const Case& c : cases) {
        FakeDisplay display;
        display.modeList = c.modes;
        resetModes();
        enumerateDisplayModes();
        EXPECT_EQ(c.best, getMaxResolutionIndex());
        EXPECT_EQ(c.depth, getMaxColorDepth());
        // Uses the results of the enumeration, so it has to come second. The default is index 1
        // when the best index is 2 or 3, and 0 when the best is 0 or 1; the depth is the best one
        // found.
        setDefaultVideoMode();
        EXPECT_EQ(c.defaultIndex, resolutionIndex);
        EXPECT_EQ(c.depth, colorDepth);
    }
    resetModes();
}

TEST(DisplayModes, ResolutionTable) {
    // Indices 0 to 4 are the table; index 5 lies past its end and falls back to 640 x 480.
    const int expected[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}, {640, 480}};
    for (uint32_t i = 0; i < 6; ++i) {
        int32_t w = 0, h = 0;
        getResolutionSize(i, w, h);
        EXPECT_EQ(expected[i][0], w);
        EXPECT_EQ(expected[i][1], h);
    }
}

TEST(DisplayQuality, VideoMemoryThresholds) {
    // Shadow quality changes exactly at 56320 and 25600. Texture quality is 2 from 25600 upwards
    // but held to the maximum, so 56320 with a maximum of 1 gives 1; below 25600 both are 0.
    struct Case {
        unsigned memory;
        int maxQuality;
        int texture, shadow;
    } cases[] = {
        {262144, 3, 2, 2}, {56320, 1, 1, 2}, {56319, 2, 2, 1},
        {25600, 3, 2, 1},  {25599, 3, 0, 0}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        FakeDisplay display;
        display.memory = c.memory;
        maxTextureQuality = c.maxQuality;
        // Cleared so that the 1 checked below must come from the detection.
        vsyncEnabled = 0;
        detectVideoQuality();
        EXPECT_EQ(c.texture, textureQuality) << c.memory;
        EXPECT_EQ(c.shadow, shadowQuality) << c.memory;
        EXPECT_EQ(1, vsyncEnabled);
    }
    maxTextureQuality = 1;
    textureQuality = 1;
    shadowQuality = 0;
}

TEST(Gamma, RampValues) {
    uint16_t ramps[768];
    buildGammaRamps(1.0f, ramps);
    for (int i = 0; i < 256; ++i) {
        // Gamma 1 is a straight line: 65535 / 255 = 257 for each index, the same in all three
        // blocks of 256.
        ASSERT_EQ(257 * i, ramps[i]) << i;
        ASSERT_EQ(ramps[i], ramps[256 + i]);
        ASSERT_EQ(ramps[i], ramps[512 + i]);
    }
    buildGammaRamps(2.0f, ramps);
    EXPECT_EQ(0, ramps[0]);
    // The index is scaled to 0..1 and squared: (128 / 255)² x 65535 is about 16512.5, stored as
    // 16512. The ends stay at 0 and 65535.
    EXPECT_EQ(16512, ramps[128]);
    EXPECT_EQ(65535, ramps[255]);
}

TEST(Gamma, StoredOnlyWhenTheDisplayTakesIt) {
    FakeDisplay display;
    ASSERT_TRUE(setGamma(1.25f));
    EXPECT_FLOAT_EQ(1.25f, getGamma());
    EXPECT_EQ(768u, display.lastRamp.size());

    display.acceptGamma = false;
    EXPECT_FALSE(setGamma(1.5f));
    // A refused ramp leaves the stored value as it was.
    EXPECT_FLOAT_EQ(1.25f, getGamma());

    // Zero or below would give an all-white or undefined ramp: refused before the display is asked.
    display.acceptGamma = true;
    const int calls = display.rampCalls;
    EXPECT_FALSE(setGamma(0.0f));
    EXPECT_FALSE(setGamma(-1.0f));
    EXPECT_EQ(calls, display.rampCalls);
    EXPECT_FLOAT_EQ(1.25f, getGamma());
    ASSERT_TRUE(setGamma(1.0f));
}

TEST(Vsync, OnlyWithSwapControl) {
    FakeDisplay display;
    const GlSupport saved = glSupport;
    glSupport.wglExtSwapControl = 0;
    display.interval = 0;
    // Without swap control vsync is reported as on although the interval is 0, and setting it does
    // not touch the display.
    EXPECT_TRUE(isVsyncOn());
    setVsync(false);
    EXPECT_EQ(0, display.intervalSets);

    glSupport.wglExtSwapControl = 1;
    EXPECT_FALSE(isVsyncOn());
    setVsync(true);
    EXPECT_EQ(1, display.interval);
    EXPECT_TRUE(isVsyncOn());
    setVsync(false);
    EXPECT_EQ(0, display.interval);
    glSupport = saved;
}
