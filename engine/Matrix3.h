#pragma once
#include "engine/Vector3.h"

// An orientation frame: three axis vectors, the columns. A frame's third axis is the way an object
// faces once aimed with pointAlong. Turning a frame keeps it orthonormal.
struct Matrix3 {
    Vector3 col0{1.0f, 0.0f, 0.0f};
    Vector3 col1{0.0f, 1.0f, 0.0f};
    Vector3 col2{0.0f, 0.0f, 1.0f};

    constexpr Matrix3() = default;
    constexpr Matrix3(const Vector3& c0, const Vector3& c1, const Vector3& c2) : col0(c0), col1(c1), col2(c2) {}

    Matrix3& setIdentity();

    // x * col0 + y * col1 + z * col2.
    Vector3 operator*(const Vector3& v) const;

    // Turns about the frame's own first, second and third axis (radians).
    void rotateX(float angle);
    void rotateY(float angle);
    void rotateZ(float angle);

    // Turns the frame so that its third axis points along the direction.
    void pointAlong(const Vector3& direction);

    // This frame becomes the frame a share t (0..1) of the way from `from` to `to`.
    void interpolate(const Matrix3& from, const Matrix3& to, float t);
};
