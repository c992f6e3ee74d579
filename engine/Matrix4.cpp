/*
 * Builds and applies column-major transforms, where element (row r, column c) is m[c * 4 + r].
 * Nodes combine a parent's matrix with a local frame by sending the position through transform and
 * the axes through multiplyRotation, then storing both with set. Only invert treats the matrix as
 * a general 4 x 4; the other operations assume a bottom row of 0, 0, 0, 1.
 */
#include "engine/Matrix4.h"

#include <cmath>
#include <utility>

const Matrix4& Matrix4::identity() {
    static const Matrix4 kIdentity;
    return kIdentity;
}

Matrix4& Matrix4::setIdentity() {
    *this = identity();
    return *this;
}

Matrix4& Matrix4::set(const Matrix3& rotation, const Vector3& t) {
    const Vector3* cols[3] = {&rotation.col0, &rotation.col1, &rotation.col2};
    for (int c = 0; c < 3; ++c) {
        m[c * 4 + 0] = cols[c]->x;
        m[c * 4 + 1] = cols[c]->y;
        m[c * 4 + 2] = cols[c]->z;
        m[c * 4 + 3] = 0.0f;
    }
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
    m[15] = 1.0f;
    return *this;
}

Vector3 Matrix4::transform(const Vector3& p) const {
    return Vector3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                   m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

// Leaves out the translation, as directions and axes need.
Vector3 Matrix4::rotate(const Vector3& v) const {
    return Vector3(m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                   m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

Matrix4& Matrix4::setRotation(float angle, const Vector3& axis) {
    // Resetting first clears any old translation and bottom row, which the assignments below do
    // not touch.
    setIdentity();
    float c = std::cos(angle);
    float s = std::sin(angle);
    float k = 1.0f - c;
    float x = axis.x, y = axis.y, z = axis.z;
    // The axis must be a unit vector, or the result also scales. For 90 degrees about z, c = 0 and
    // s = 1 give m[1] = 1 and m[4] = -1, so x turns into y.
    m[0] = x * x * k + c;
    m[1] = y * x * k + z * s;
    m[2] = x * z * k - y * s;
    m[4] = x * y * k - z * s;
    m[5] = y * y * k + c;
    m[6] = y * z * k + x * s;
    m[8] = x * z * k + y * s;
    m[9] = y * z * k - x * s;
    m[10] = z * z * k + c;
    return *this;
}

Matrix3 Matrix4::multiplyRotation(const Matrix3& frame) const {
    return Matrix3(rotate(frame.col0), rotate(frame.col1), rotate(frame.col2));
}

bool Matrix4::invert(Matrix4& out) const {
    // Gauss-Jordan on [M | I], row r of M being m[c * 4 + r].
    float a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[c * 4 + r];
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            // Taking the largest remaining entry as pivot limits rounding error and avoids
            // dividing by a zero on the diagonal.
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // Only an exact zero counts as singular; a nearly singular matrix still yields an inverse,
        // with large entries.
        if (a[pivot][col] == 0.0f) return false;
        if (pivot != col) std::swap(a[pivot], a[col]);
        float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            float f = a[r][col];
            if (r == col || f == 0.0f) continue;
            // Clears this column in the rows above as well as below, so no back substitution is
            // needed and the right half ends as the inverse.
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out.m[c * 4 + r] = a[r][c + 4];
    }
    return true;
}
