/*
 * Asks SDL for its video driver, tells by name whether that driver shows a window, and words the
 * error for one that does not.
 */
#include "platform/VideoDriver.h"

#include <SDL.h>

#include <cstdlib>

std::string VideoDriver::current() {
    char name[64] = "";
    return SDL_VideoDriverName(name, sizeof name) ? name : "";
}

bool VideoDriver::showsWindow(const std::string& name) {
    // Works by exclusion, so an unknown name, or the empty one from current(), counts as showing a
    // window.
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

std::string VideoDriver::noWindowError(const std::string& name) {
    const char* display = std::getenv("DISPLAY");
    const std::string given = display && *display ? "DISPLAY '" + std::string(display) + "'" : "no DISPLAY set";
    return "No window can be opened: SDL chose the video driver '" + name + "', which shows nothing on screen (" +
           given + ")";
}
