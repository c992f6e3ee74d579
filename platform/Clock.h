#pragma once
#include <cstdint>

// A high-resolution counter with a known frequency (counts per second).
class Clock {
public:
    virtual ~Clock() {}
    virtual int64_t counter() const = 0;
    virtual double frequency() const = 0;

    // The real monotonic clock of the machine.
    static Clock& system();
};
