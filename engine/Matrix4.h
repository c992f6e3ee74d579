#pragma once
#include "engine/Matrix3.h"
#include "engine/Vector3.h"

// A 4 x 4 transform in the column-major layout OpenGL takes directly: m[0..3] is the first column,
// m[12..14] the translation, m[15] the homogeneous 1.
struct Matrix4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    constexpr Matrix4() = default;
    Matrix4(const Matrix3& rotation, const Vector3& translation) { set(rotation, translation); }

    static const Matrix4& identity();

    Matrix4& setIdentity();
    // Columns 0-2 the frame's axes, column 3 the translation.
    Matrix4& set(const Matrix3& rotation, const Vector3& translation);

    // M x (p, 1); the w row is ignored.
    Vector3 transform(const Vector3& p) const;
    // The upper 3 x 3 alone applied to v.
    Vector3 rotate(const Vector3& v) const;

    // The identity with the rotation of `angle` radians about a unit axis, as glRotate builds it.
    Matrix4& setRotation(float angle, const Vector3& axis);

    // The upper 3 x 3 of this matrix times the frame.
    Matrix3 multiplyRotation(const Matrix3& frame) const;

    // Writes the inverse and returns true; false when singular (the output is then undefined).
    bool invert(Matrix4& out) const;

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
};
