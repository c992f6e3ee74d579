/*
 * Steps a linear congruential generator whose 32-bit state wraps by design.
 */
#include "engine/Random.h"

uint32_t Random::state_ = 1;

int Random::next() {
    state_ = state_ * 214013u + 2531011u;
    // Bits 16-30 form the result: from state 1 the next state is 2745024, which gives 41.
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

float Random::unit() { return static_cast<float>(next()) / static_cast<float>(kMax); }

void Random::reset(uint32_t state) { state_ = state; }
