#pragma once
#include <climits>
#include <string>

// Numbers taken from data files, which may hold anything: text read the way atoi and atof read
// it, but never beyond the type's range, and float-to-int conversions that clamp where a plain
// cast would be undefined.
class DataNumber {
public:
    // The leading decimal integer (0 when the text does not begin with one), held to the int range.
    static int parseInt(const std::string& text);
    // The leading decimal number (0 when there is none or it is NaN), held to the finite float range.
    static float parseFloat(const std::string& text);
    // The value truncated toward zero, as a cast does, and held to [low, high]; NaN counts as 0.
    static int toInt(double value, int low = INT_MIN, int high = INT_MAX);
};
