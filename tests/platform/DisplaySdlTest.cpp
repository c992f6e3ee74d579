#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/DisplaySdl.h"
#include "platform/VideoDriver.h"

// The mode scan runs before the game starts SDL and leaves video up: the game's SDL_Init goes on with
// the same display connection and driver.
TEST(DisplaySdl, ModeScanKeepsItsDisplayConnectionForSdlInit) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    DisplaySdl display;
    std::vector<DisplayMode> modes = display.modes();
    ASSERT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    const std::string driver = VideoDriver::current();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    EXPECT_EQ(VideoDriver::current(), driver);
    ASSERT_FALSE(modes.empty());
    bool any32 = false;
    for (const DisplayMode& mode : modes) {
        EXPECT_TRUE(mode.bitsPerPixel == 32 || mode.bitsPerPixel == 16);
        EXPECT_GT(mode.width, 0);
        any32 = any32 || mode.bitsPerPixel == 32;
    }
    EXPECT_TRUE(any32);
}

// Before a window exists SDL cannot take a ramp: it is accepted and applied when the window opens.
TEST(DisplaySdl, GammaBeforeTheWindowIsKept) {
    DisplaySdl display;
    uint16_t ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = static_cast<uint16_t>(257 * i);
    EXPECT_TRUE(display.setGammaRamp(ramp, ramp, ramp));
}
