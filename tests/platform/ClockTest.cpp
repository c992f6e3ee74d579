/*
 * Checks that the system clock counts in nanoseconds, reads above zero and never steps back
 * between two readings.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"

TEST(Clock, SystemClockIsMonotonicInNanoseconds) {
    Clock& c = Clock::system();
    EXPECT_EQ(c.frequency(), 1e9);
    const int64_t a = c.counter();
    const int64_t b = c.counter();
    EXPECT_GE(b, a);
    EXPECT_GT(a, 0);
}
