/*
 * Holds the longer vector operations: normalising, the cross product and comparisons with a
 * tolerance. Both modifying methods return the vector itself, so calls can be chained.
 */
#include "engine/Vector3.h"

#include <cmath>

namespace {
constexpr float kTolerance = 0.001f;

// The bounds are strict and NaN is near nothing: 1.0 and 1.0005 match, 1.0 and 1.002 do not.
bool near(float a, float b) { return a - kTolerance < b && b < a + kTolerance; }
}  // namespace

Vector3& Vector3::normalize() {
    float length = std::sqrt(lengthSquared());
    x /= length;
    y /= length;
    z /= length;
    return *this;
}

Vector3& Vector3::cross(const Vector3& a, const Vector3& b) {
    // Computed into locals first: a or b may be this vector.
    float cx = a.y * b.z - a.z * b.y;
    float cy = a.z * b.x - a.x * b.z;
    // For a = (1, 0, 0) and b = (0, 1, 0) this gives 1, so x cross y is +z.
    float cz = a.x * b.y - a.y * b.x;
    return set(cx, cy, cz);
}

bool Vector3::isZero() const {
    return -kTolerance < x && x < kTolerance && -kTolerance < y && y < kTolerance && -kTolerance < z &&
           z < kTolerance;
}

bool Vector3::approxEquals(const Vector3& b) const { return near(x, b.x) && near(y, b.y) && near(z, b.z); }
