#pragma once
#include "platform/Clock.h"

// A clock that moves only when the test says so (frequency 1e9, like the real one).
class ManualClock : public Clock {
public:
    int64_t counter() const override { return now; }
    double frequency() const override { return 1e9; }
    void advanceSeconds(double s) { now += int64_t(s * 1e9 + 0.5); }

    int64_t now = 1000;
};
