#pragma once
#include "platform/Clock.h"

// clock_gettime(CLOCK_MONOTONIC) in nanoseconds: finer than SDL's millisecond ticks,
// which would make the interpolation jitter.
class MonotonicClock : public Clock {
public:
    int64_t counter() const override;
    double frequency() const override { return 1e9; }
};
