/*
 * Pins the generator's output: after a reset, ten draws must match a fixed table, and a second
 * reset must replay the sequence from its start.
 */
#include <gtest/gtest.h>
#include "engine/Random.h"

// The first draws of the classic unseeded sequence.
TEST(Random, ClassicUnseededSequence) {
    Random::reset();
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(value, Random::next());
}

TEST(Random, ResetRestartsTheSequence) {
    Random::reset();
    int first = Random::next();
    Random::next();
    Random::reset();
    EXPECT_EQ(first, Random::next());
}
