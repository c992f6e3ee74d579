#include "engine/DataNumber.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

int DataNumber::parseInt(const std::string& text) {
    // strtol saturates where atoi would overflow; long is wider than int here.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

float DataNumber::parseFloat(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value))
        return 0.0f;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    if (value > FLT_MAX)
        return FLT_MAX;
    return static_cast<float>(value);
}

int DataNumber::toInt(double value, int low, int high) {
    if (std::isnan(value))
        value = 0.0;
    // Every int is exact in a double, so the bounds compare exactly.
    if (value <= low)
        return low;
    if (value >= high)
        return high;
    return static_cast<int>(value);
}
