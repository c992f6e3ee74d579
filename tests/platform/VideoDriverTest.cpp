/*
 * Checks which SDL video drivers count as showing a window, and the text of the error given when
 * none can be shown. That text depends on DISPLAY at the moment of the call, so the second test
 * sets and clears the variable itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/VideoDriver.h"

TEST(VideoDriver, OnlyDriversThatDrawIntoMemoryShowNoWindow) {
    for (const char* name : {"x11", "wayland", "KMSDRM"}) EXPECT_TRUE(VideoDriver::showsWindow(name)) << name;
    for (const char* name : {"offscreen", "dummy", "evdev"}) EXPECT_FALSE(VideoDriver::showsWindow(name)) << name;
}

TEST(VideoDriver, TheErrorNamesTheDriverAndTheDisplay) {
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    setenv("DISPLAY", ":37", 1);
    EXPECT_EQ(VideoDriver::noWindowError("offscreen"),
              "No window can be opened: SDL chose the video driver 'offscreen', which shows nothing on screen "
              "(DISPLAY ':37')");
    // The same call must now say that DISPLAY is missing instead of quoting a value.
    unsetenv("DISPLAY");
    const std::string unset = VideoDriver::noWindowError("dummy");
    EXPECT_NE(unset.find("'dummy'"), std::string::npos) << unset;
    EXPECT_NE(unset.find("(no DISPLAY set)"), std::string::npos) << unset;
    // If DISPLAY was unset at the start, the unsetenv above has already restored that state.
    if (old) setenv("DISPLAY", saved.c_str(), 1);
}
