#pragma once
#include <string>

// The video driver SDL settled on. When no display answers, SDL falls back to drivers that draw into
// memory only; the game would then run where nobody can see or reach it.
class VideoDriver {
public:
    // SDL's name of the driver in use ("x11", "offscreen", ...); empty while video is not up.
    static std::string current();
    static bool showsWindow(const std::string& name);
    // The fatal start-up error for a driver that shows no window: its name and the DISPLAY given.
    static std::string noWindowError(const std::string& name);
};
