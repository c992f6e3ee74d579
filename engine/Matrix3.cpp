/*
 * Turns, aims and blends orientation frames. Each operation rotates one or two axes through a
 * Matrix4 and rebuilds the rest with cross products, which keeps the axes perpendicular and
 * right-handed. The helpers supply fallbacks for the cases where a cross product vanishes. Input
 * frames are expected to be orthonormal already.
 */
#include "engine/Matrix3.h"

#include <cmath>

#include "engine/Matrix4.h"

namespace {
constexpr float kPi = 3.1415927f;

// Unit vector along v; a vector too short to give a direction keeps the fallback, so a frame built
// from nearly parallel axes never turns into NaN.
Vector3 unit(const Vector3& v, const Vector3& fallback) {
    // The negated test also sends a NaN length to the fallback.
    if (!(v.lengthSquared() > 1e-30f)) return fallback;
    Vector3 u = v;
    return u.normalize();
}

Vector3 crossOf(const Vector3& a, const Vector3& b) {
    Vector3 c;
    return c.cross(a, b);
}

// Dot products of unit vectors can round just past +-1.
float angleBetween(const Vector3& a, const Vector3& b) {
    float d = a.dot(b);
    if (d > 1.0f) d = 1.0f;
    if (d < -1.0f) d = -1.0f;
    return std::acos(d);
}

// The axis must have unit length, because setRotation does not normalise it.
Vector3 turn(float angle, const Vector3& axis, const Vector3& v) {
    Matrix4 r;
    r.setRotation(angle, axis);
    return r.rotate(v);
}
}  // namespace

Matrix3& Matrix3::setIdentity() {
    *this = Matrix3();
    return *this;
}

Vector3 Matrix3::operator*(const Vector3& v) const {
    return Vector3(col0.x * v.x + col1.x * v.y + col2.x * v.z, col0.y * v.x + col1.y * v.y + col2.y * v.z,
                   col0.z * v.x + col1.z * v.y + col2.z * v.z);
}

void Matrix3::rotateX(float angle) {
    // The first cross product restores col1 perpendicular to the new col2 and the fixed col0; the
    // second squares up col2. The operand order matters: col2 x col0 gives col1, and swapping them
    // would mirror the frame.
    col2 = turn(angle, col0, col2);
    col1 = unit(crossOf(col2, col0), col1);
    col2 = unit(crossOf(col0, col1), col2);
}

void Matrix3::rotateY(float angle) {
    col0 = turn(angle, col1, col0);
    col2 = unit(crossOf(col0, col1), col2);
    col0 = unit(crossOf(col1, col2), col0);
}

void Matrix3::rotateZ(float angle) {
    // Here the turning axis is normalised first, since it serves both as the rotation axis and as
    // a factor in the cross products.
    col2 = unit(col2, col2);
    col1 = unit(turn(angle, col2, col1), col1);
    col0 = unit(crossOf(col1, col2), col0);
    col1 = unit(crossOf(col2, col0), col1);
}

void Matrix3::pointAlong(const Vector3& direction) {
    // A zero direction gives no heading, so the frame stays as it is.
    if (direction.isZero()) return;
    Vector3 d = direction;
    d.normalize();
    if (d.approxEquals(col2)) return;
    // Opposite vectors have no cross product to serve as an axis. Negating two columns keeps the
    // frame right-handed.
    if (d.approxEquals(-col2)) {
        // Half a turn about the first axis.
        col2 = d;
        col1 = -col1;
        return;
    }
    float angle = angleBetween(col2, d);
    // The axis perpendicular to both vectors gives the shortest turn from the old heading to the
    // new one.
    Vector3 axis = unit(crossOf(col2, d), col0);
    Matrix4 r;
    r.setRotation(angle, axis);
    col2 = unit(r.rotate(col2), col2);
    // col1 rides along with the same rotation, so the frame gains no extra roll about its heading.
    col1 = unit(r.rotate(col1), col1);
    col0 = unit(crossOf(col1, col2), col0);
    col1 = unit(crossOf(col2, col0), col1);
}

void Matrix3::interpolate(const Matrix3& from, const Matrix3& to, float t) {
    // Built aside: this frame may be `from` or `to`.
    Matrix3 out = from;
    // With the same third axis only roll is left, a turn about col2.
    if (from.col2.approxEquals(to.col2)) {
        out.col2 = from.col2;
        if (from.col1.approxEquals(to.col1)) {
            out.col0 = from.col0;
            out.col1 = from.col1;
        } else {
            float angle;
            Vector3 axis;
            // Opposite second axes have no usable cross product, so the half turn goes about col2:
            // t = 0.5 gives 90 degrees.
            if (from.col1.approxEquals(-to.col1)) {
                angle = kPi * t;
                axis = out.col2;
            } else {
                angle = angleBetween(to.col1, from.col1) * t;
                axis = unit(crossOf(from.col1, to.col1), out.col2);
            }
            out.col1 = unit(turn(angle, axis, from.col1), from.col1);
            out.col0 = unit(crossOf(out.col1, out.col2), from.col0);
        }
    } else if (from.col2.approxEquals(-to.col2)) {
        // Facing the opposite way, the half turn goes about col1 if both frames share it,
        // otherwise about col0.
        if (from.col1.approxEquals(to.col1)) {
            out.col1 = from.col1;
            out.col0 = unit(turn(kPi * t, out.col1, from.col0), from.col0);
            out.col2 = unit(crossOf(out.col0, out.col1), from.col2);
        } else {
            out.col0 = from.col0;
            out.col2 = unit(turn(kPi * t, out.col0, from.col2), from.col2);
            out.col1 = unit(crossOf(out.col2, out.col0), from.col1);
        }
    } else {
        float angle2 = angleBetween(from.col2, to.col2) * t;
        Vector3 axis2 = unit(crossOf(from.col2, to.col2), from.col0);
        // A shared second or first axis is copied unchanged, so the blend is a pure turn around it
        // without wobble.
        if (from.col1.approxEquals(to.col1)) {
            out.col1 = from.col1;
            out.col2 = unit(turn(angle2, axis2, from.col2), from.col2);
            out.col0 = unit(crossOf(out.col1, out.col2), from.col0);
        } else if (from.col0.approxEquals(to.col0)) {
            out.col0 = from.col0;
            out.col2 = unit(turn(angle2, axis2, from.col2), from.col2);
            out.col1 = unit(crossOf(out.col2, out.col0), from.col1);
        } else {
            // With no shared axis, col2 and col1 each travel their own arc: arcs of 60 and 40
            // degrees at t = 0.25 turn by 15 and 10. They may then not be perpendicular, so col0
            // is rebuilt from both and col1 corrected, while col2 keeps its direction.
            out.col2 = unit(turn(angle2, axis2, from.col2), from.col2);
            float angle1 = angleBetween(from.col1, to.col1) * t;
            // Opposite second axes have no cross product: turn them about the third axis instead.
            Vector3 axis1 = unit(crossOf(from.col1, to.col1), from.col2);
            out.col1 = unit(turn(angle1, axis1, from.col1), from.col1);
            out.col0 = unit(crossOf(out.col1, out.col2), from.col0);
            out.col1 = unit(crossOf(out.col2, out.col0), out.col1);
        }
    }
    *this = out;
}
