#pragma once

// Three floats: positions, directions and displacements. y is height, the ship faces +x, z looks at
// the viewer. Plain single-precision arithmetic throughout.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    Vector3& set(float ax, float ay, float az) {
        x = ax;
        y = ay;
        z = az;
        return *this;
    }

    Vector3 operator+(const Vector3& b) const { return Vector3(x + b.x, y + b.y, z + b.z); }
    Vector3 operator-(const Vector3& b) const { return Vector3(x - b.x, y - b.y, z - b.z); }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator*(float s) const { return Vector3(x * s, y * s, z * s); }
    Vector3& operator+=(const Vector3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }

    Vector3& scale(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    float dot(const Vector3& b) const { return x * b.x + y * b.y + z * b.z; }
    float lengthSquared() const { return x * x + y * y + z * z; }

    // No zero test: a zero vector becomes NaN, callers avoid it.
    Vector3& normalize();

    // This vector becomes a x b.
    Vector3& cross(const Vector3& a, const Vector3& b);

    // Every component strictly inside (-0.001, 0.001).
    bool isZero() const;
    // Every component of b strictly within 0.001 of this one's.
    bool approxEquals(const Vector3& b) const;
};

inline Vector3 operator*(float s, const Vector3& v) { return v * s; }
