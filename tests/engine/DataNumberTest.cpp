/*
 * Checks how number text from data files becomes an int or a float, and how a double becomes an
 * int inside given bounds. Text rows take two paths that must agree: the DataNumber parsers
 * directly, and a one-line key=value stream that a fresh ConfigFile parses and hands back through
 * its getters.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <sstream>

#include "engine/ConfigFile.h"
#include "engine/DataNumber.h"

namespace {

// Text as the loaders read it, through the key=value reader's getters as well.
TEST(DataNumber, TextReadsLikeAtoiAndAtofButStaysInRange) {
    // The int column stops at the first character that is not part of a whole number, so "1e30"
    // gives 1, while the float column also reads the exponent. 1e39 is above FLT_MAX and ends at
    // that limit.
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {
        {"12", 12, 12.0f},
        {"-7x", -7, -7.0f},
        {"1.0625", 1, 1.0625f},
        {"word", 0, 0.0f},
        {"", 0, 0.0f},
        {"99999999999", INT_MAX, 99999999999.0f},
        {"-99999999999", INT_MIN, -99999999999.0f},
        {"1e30", 1, 1e30f},
        {"-1e30", -1, -1e30f},
        {"1e39", 1, FLT_MAX},
        {"-1e39", -1, -FLT_MAX},
        {"inf", 0, FLT_MAX},
        {"-inf", 0, -FLT_MAX},
        {"nan", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataNumber::parseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(DataNumber::parseFloat(c.text), c.asFloat) << c.text;
        ConfigFile cf;
        // The empty text becomes the line "k=", so that row also shows that a key with no value
        // reads as 0.
        std::istringstream in(std::string("k=") + c.text + "\n");
        cf.parse(in);
        EXPECT_EQ(cf.getInt("k"), c.asInt) << c.text;
        EXPECT_EQ(cf.getFloat("k"), c.asFloat) << c.text;
    }
}

TEST(DataNumber, FloatToIntTruncatesAndClamps) {
    // NaN gives 0 when the range holds 0 and the low bound 1 for the range 1 to 60. 0.5 truncates
    // to 0, which is below that range, so it also ends at 1.
    struct Case {
        double value;
        int low, high;
        int expected;
    } cases[] = {
        {2.9, INT_MIN, INT_MAX, 2},
        {-2.9, INT_MIN, INT_MAX, -2},
        {1e30, INT_MIN, INT_MAX, INT_MAX},
        {-1e30, INT_MIN, INT_MAX, INT_MIN},
        {double(float(INT_MAX)), INT_MIN, INT_MAX, INT_MAX},  // 2^31, one past the top
        {-2147483648.0, INT_MIN, INT_MAX, INT_MIN},
        {HUGE_VAL, INT_MIN, INT_MAX, INT_MAX},
        {-HUGE_VAL, INT_MIN, INT_MAX, INT_MIN},
        {std::nan(""), INT_MIN, INT_MAX, 0},
        {std::nan(""), 1, 60, 1},
        {0.5, 1, 60, 1},
        {1e30, 1, 60, 60},
        {59.9, 1, 60, 59},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataNumber::toInt(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << "-" << c.high;
}

}  // namespace
