#pragma once
#include <cstdint>

// The game's one random generator: the classic C runtime sequence (0..32767) from its unseeded start,
// so every run draws the same numbers. Never call rand(): glibc's has another range and sequence.
// Never take two draws in one expression: their order would be unspecified.
class Random {
public:
    static constexpr int kMax = 32767;

    static int next();
    // A float in [0, 1]: next() / kMax.
    static float unit();
    static void reset(uint32_t state = 1);

private:
    static uint32_t state_;
};
