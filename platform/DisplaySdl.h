/*
 * Answers the Display interface from SDL's mode list, video info and gamma calls, and leaves swap
 * control to GlLoader.
 */
#pragma once
#include "platform/Display.h"

// The display through SDL 1.2 (sdl12-compat) and GLX.
class DisplaySdl : public Display {
public:
    std::vector<DisplayMode> modes() override;
    unsigned videoMemoryKB() override;
    bool setGammaRamp(const uint16_t* red, const uint16_t* green, const uint16_t* blue) override;
    int swapInterval() override;
    void setSwapInterval(int interval) override;
};
