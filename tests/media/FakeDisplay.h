/*
 * Answers Display calls from public fields that a test fills in, and records what it is told to
 * set.
 */
#pragma once
#include <vector>

#include "platform/Display.h"

// A display whose modes, memory and answers the test sets; installed for its lifetime.
class FakeDisplay : public Display {
public:
    FakeDisplay() { Display::setForTests(this); }
    // Resets to null, not to an earlier display, so the lifetimes of two fakes must not overlap.
    ~FakeDisplay() override { Display::setForTests(nullptr); }

    std::vector<DisplayMode> modes() override { return modeList; }
    unsigned videoMemoryKB() override { return memory; }
    bool setGammaRamp(const uint16_t* r, const uint16_t* g, const uint16_t* b) override {
        ++rampCalls;
        // Keeps 768 values in one row: red from 0, green from 256, blue from 512.
        lastRamp.assign(r, r + 256);
        lastRamp.insert(lastRamp.end(), g, g + 256);
        lastRamp.insert(lastRamp.end(), b, b + 256);
        return acceptGamma;
    }
    int swapInterval() override { return interval; }
    void setSwapInterval(int value) override {
        interval = value;
        ++intervalSets;
    }

    std::vector<DisplayMode> modeList;
    unsigned memory = 0;
    bool acceptGamma = true;
    int rampCalls = 0;
    std::vector<uint16_t> lastRamp;
    int interval = 0;
    int intervalSets = 0;
};
