/*
 * Reads the system's monotonic clock as a single nanosecond count and supplies the shared system
 * clock.
 */
#include "platform/MonotonicClock.h"

#include <time.h>

int64_t MonotonicClock::counter() const {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

Clock& Clock::system() {
    static MonotonicClock clock;
    return clock;
}
