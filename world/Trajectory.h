#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Matrix3.h"
#include "engine/Vector3.h"

// An enemy's path: control points of a quadratic B-spline and key-frame orientations, read from a
// binary trajectory file and shared by every definition that names it.
class Trajectory {
public:
    float speedFactor = 1.0f;        // multiplies the path duration of each definition
    std::vector<Matrix3> keyFrames;  // n orientations
    std::vector<Vector3> controlPoints; // n points, origin + offset

    // Reads the little-endian file image; throws a fatal message naming `name` when the data
    // gives no usable path (fewer than 3 points, or shorter than its count says).
    static Trajectory* read(const std::string& name, const uint8_t* data, size_t size);

    int keyFrameCount() const { return static_cast<int>(controlPoints.size()); }

    // Position and orientation at path time t of a path lasting `duration` steps.
    void sample(Vector3& position, Matrix3& rotation, float t, float duration) const;
    Vector3 splinePoint(float s) const;
};
