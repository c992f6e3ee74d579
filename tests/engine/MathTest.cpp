/*
 * Checks the vector and matrix types behind positions and orientations. A Matrix3 is used as a
 * frame of three axis columns that is turned in place, pointed along a direction or blended
 * between two frames, and a Matrix4 joins such a frame with a translation. The helpers compare
 * within a tolerance and report what differed, and turned() builds single-axis frames that serve
 * as inputs and expected results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Vector3.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

::testing::AssertionResult near(const Vector3& expected, const Vector3& actual, float tolerance = 1e-5f) {
    // The test uses <=, so a tolerance of 0 demands equal components, and a NaN component fails
    // because its comparison is false.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

::testing::AssertionResult near(const Matrix3& expected, const Matrix3& actual, float tolerance = 1e-5f) {
    // The first column that differs ends the check, and its name is added to the vector's message.
    auto c0 = near(expected.col0, actual.col0, tolerance);
    if (!c0) return c0 << " in col0";
    auto c1 = near(expected.col1, actual.col1, tolerance);
    if (!c1) return c1 << " in col1";
    auto c2 = near(expected.col2, actual.col2, tolerance);
    if (!c2) return c2 << " in col2";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult orthonormal(const Matrix3& m, float tolerance = 1e-5f) {
    const Vector3* axes[3] = {&m.col0, &m.col1, &m.col2};
    for (int i = 0; i < 3; ++i) {
        // NaN has to be caught here: a comparison with NaN is false, so the dot product check
        // below would let it pass.
        if (!std::isfinite(axes[i]->x) || !std::isfinite(axes[i]->y) || !std::isfinite(axes[i]->z))
            return ::testing::AssertionFailure() << "axis " << i << " is not finite";
        for (int j = 0; j < 3; ++j) {
            // An axis dotted with itself gives 1 when it has unit length, and two different axes
            // give 0 when they are at right angles.
            float want = i == j ? 1.0f : 0.0f;
            float dot = axes[i]->dot(*axes[j]);
            if (std::fabs(dot - want) > tolerance)
                return ::testing::AssertionFailure() << "axes " << i << "." << j << " dot " << dot;
        }
    }
    // A mirrored frame passes the dot product checks too, so the third axis must also equal col0
    // cross col1.
    Vector3 c;
    c.cross(m.col0, m.col1);
    if (!near(m.col2, c, tolerance)) return ::testing::AssertionFailure() << "left-handed frame";
    return ::testing::AssertionSuccess();
}

Matrix3 turned(char axis, float angle) {
    // A default Matrix3 is the identity, so the result is the single turn alone, or the identity
    // for a letter other than x, y or z.
    Matrix3 m;
    if (axis == 'x') m.rotateX(angle);
    if (axis == 'y') m.rotateY(angle);
    if (axis == 'z') m.rotateZ(angle);
    return m;
}
}  // namespace

TEST(Vector3, TolerancesAreStrict) {
    // The limit of 0.001 applies to each component and not to the distance: the second row is off
    // by 0.0009 in both x and y, about 0.00127 in length, and still counts as equal.
    struct Case {
        Vector3 a, b;
        bool approx;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1.0009f, 1.9991f, 3}, true},
        {{0, 0, 0}, {0.001f, 0, 0}, false},   // exactly the tolerance away
        {{0, 0, 0}, {0, 0, -0.001f}, false},
        {{5, 5, 5}, {5, 5.01f, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.approx, c.a.approxEquals(c.b)) << c.b.x << " " << c.b.y << " " << c.b.z;

    EXPECT_TRUE(Vector3(0.000999f, -0.000999f, 0).isZero());
    EXPECT_FALSE(Vector3(0, 0.001f, 0).isZero());
    EXPECT_FALSE(Vector3(-0.001f, 0, 0).isZero());
}

TEST(Vector3, CrossProductAllowsAliasing) {
    Vector3 x(1, 0, 0), y(0, 1, 0);
    Vector3 c;
    EXPECT_TRUE(near(Vector3(0, 0, 1), c.cross(x, y)));
    EXPECT_TRUE(near(Vector3(0, 0, -1), c.cross(y, x)));
    // The result may overwrite one of its operands.
    Vector3 a(0, 1, 0);
    // y cross z is +x. All three components must be computed before a is written: with the new x
    // of 1 already stored, y would come out as 0 * 0 - 1 * 1 = -1.
    a.cross(a, Vector3(0, 0, 1));
    EXPECT_TRUE(near(Vector3(1, 0, 0), a));
}

TEST(Vector3, NormalizeHasNoZeroGuard) {
    Vector3 v(3, 0, 4);
    EXPECT_TRUE(near(Vector3(0.6f, 0, 0.8f), v.normalize()));
    Vector3 zero;
    // The length is 0 and 0 / 0 gives NaN, so a caller has to rule out a zero vector before
    // normalizing.
    zero.normalize();
    EXPECT_TRUE(std::isnan(zero.x));
}

// A positive angle turns the frame about its own axis; about z it turns +x towards +y.
TEST(Matrix3, RotationsTurnAboutTheFramesOwnAxes) {
    // The expected matrices list columns: a quarter turn about z puts the first axis on +y and the
    // second on -x.
    struct Case {
        char axis;
        Matrix3 expected;
    } cases[] = {
        {'x', Matrix3({1, 0, 0}, {0, 0, 1}, {0, -1, 0})},
        {'y', Matrix3({0, 0, -1}, {0, 1, 0}, {1, 0, 0})},
        {'z', Matrix3({0, 1, 0}, {-1, 0, 0}, {0, 0, 1})},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(c.expected, turned(c.axis, kHalfPi))) << c.axis;

    // The own axis, not the world's: after a quarter turn about z, a turn about x turns about world y.
    Matrix3 m;
    m.rotateZ(kHalfPi);
    // col0 is now world +y and stays in place, while col1 moves from -x to +z.
    m.rotateX(kHalfPi);
    EXPECT_TRUE(near(Vector3(0, 1, 0), m.col0));
    EXPECT_TRUE(near(Vector3(0, 0, 1), m.col1));
}

TEST(Matrix3, TurnsKeepTheFrameOrthonormal) {
    Matrix3 m;
    for (int i = 0; i < 2000; ++i) {
        // Many small turns let rounding errors add up, which the frame has to absorb. The z angle
        // runs from 0 to 0.3 as i % 7 goes from 0 to 6, so turns by zero are included.
        m.rotateX(0.37f);
        m.rotateY(-0.21f);
        m.rotateZ(0.05f * static_cast<float>(i % 7));
    }
    EXPECT_TRUE(orthonormal(m));
}

TEST(Matrix3, RotateXLeavesTheFirstAxisUntouched) {
    Matrix3 m;
    m.rotateZ(0.3f);
    // The components are later compared without a tolerance, so even a change the size of a
    // rounding error in col0 fails.
    Vector3 before = m.col0;
    m.rotateX(1.1f);
    EXPECT_EQ(before.x, m.col0.x);
    EXPECT_EQ(before.y, m.col0.y);
    EXPECT_EQ(before.z, m.col0.z);
}

TEST(Matrix3, PointAlong) {
    // Starting from a tilted frame keeps the axes off the world axes, so a result that holds just
    // for the identity is not enough.
    Matrix3 tilted;
    tilted.rotateZ(0.4f);
    tilted.rotateX(0.2f);
    // Directions need not have unit length. One with all components under 0.001 counts as zero,
    // and one along the current third axis needs no turn; both must leave the frame exactly as it
    // was. The last row lies about 0.003 from the reversed axis, where the cross product is tiny
    // and the turning axis is hard to determine.
    struct Case {
        std::string name;
        Vector3 direction;
        bool unchanged;
    } cases[] = {
        {"zero direction", {0.0009f, -0.0005f, 0}, true},
        {"current direction", tilted.col2 * 5.0f, true},
        {"along +x", {2, 0, 0}, false},
        {"along -y", {0, -0.5f, 0}, false},
        {"just off the opposite way", -tilted.col2 + Vector3(0.003f, 0, 0), false},
    };
    for (const Case& c : cases) {
        Matrix3 m = tilted;
        m.pointAlong(c.direction);
        if (c.unchanged) {
            EXPECT_TRUE(near(tilted, m, 0)) << c.name;
            continue;
        }
        Vector3 d = c.direction;
        // The third axis has unit length whatever the input, so the direction (0, -0.5, 0) must
        // give (0, -1, 0).
        d.normalize();
        EXPECT_TRUE(near(d, m.col2, 1e-4f)) << c.name;
        EXPECT_TRUE(orthonormal(m)) << c.name;
    }
}

TEST(Matrix3, PointAlongTheOppositeWayIsAHalfTurnAboutTheFirstAxis) {
    Matrix3 m;
    m.rotateY(0.5f);
    Matrix3 before = m;
    // Opposite directions have a zero cross product, which gives no axis to turn about. The first
    // axis takes that role: it stays exactly as it was, and the other two are negated.
    m.pointAlong(-before.col2 * 3.0f);
    EXPECT_TRUE(near(before.col0, m.col0, 0));
    EXPECT_TRUE(near(-before.col1, m.col1, 0));
    EXPECT_TRUE(near(-before.col2, m.col2));
}

// Axes that drifted past unit length make the dot product exceed 1; the frame must stay finite.
TEST(Matrix3, PointAlongSurvivesADriftedFrame) {
    for (float z : {1.0f, -1.0f}) {
        // The third axis is 1.01 long, so its dot product with the unit direction is close to 1.01
        // or -1.01, and acos of either is NaN. The two signs of z cover both ends of the range.
        Matrix3 m({1, 0, 0}, {0, 1, 0}, {0, 0, 1.01f});
        Vector3 d(0.002f, 0, z);
        m.pointAlong(d);
        d.normalize();
        // The long axis must also come back to unit length.
        EXPECT_TRUE(orthonormal(m, 1e-4f)) << z;
        EXPECT_GT(m.col2.dot(d), 0.999f) << z;
    }
}

// One row for each branch of the interpolation: t = 0 gives `from`, t = 1 gives `to`, and half way
// lands on the half turn.
TEST(Matrix3, InterpolateCases) {
    // Turns about y and then about the turned x, so no axis of the result matches the identity's.
    auto both = [](float a, float b) {
        Matrix3 m;
        m.rotateY(a);
        m.rotateX(b);
        return m;
    };
    // The start frame is the identity in each row, so half is the same turn by half the angle, as
    // 0.8 about z gives 0.4. A half turn could go either way round, and the rows with kPi settle
    // on the positive direction.
    struct Case {
        std::string name;
        Matrix3 to;
        Matrix3 half;
    } cases[] = {
        {"same third axis, opposite second", turned('z', kPi), Matrix3({0, 1, 0}, {-1, 0, 0}, {0, 0, 1})},
        {"same third axis, second turned", turned('z', 0.8f), turned('z', 0.4f)},
        {"opposite third axis, same second", turned('y', kPi), turned('y', kHalfPi)},
        {"opposite third axis, second differs", turned('x', kPi), turned('x', kHalfPi)},
        {"third axis turned, same second", turned('y', 0.6f), turned('y', 0.3f)},
        {"third axis turned, same first", turned('x', 0.6f), turned('x', 0.3f)},
        {"all axes differ", both(0.7f, 0.4f), Matrix3()},
    };
    for (const Case& c : cases) {
        const Matrix3 from;
        Matrix3 out;
        out.interpolate(from, c.to, 0.0f);
        EXPECT_TRUE(near(from, out)) << c.name << " at 0";
        out.interpolate(from, c.to, 1.0f);
        EXPECT_TRUE(near(c.to, out, 1e-4f)) << c.name << " at 1";
        out.interpolate(from, c.to, 0.5f);
        EXPECT_TRUE(orthonormal(out)) << c.name << " at 0.5";
        // This row combines two turns and has no expected half way frame, so its half field is a
        // filler. Its end points and the shape of the frame are still checked.
        if (c.name != "all axes differ") {
            EXPECT_TRUE(near(c.half, out, 1e-4f)) << c.name << " at 0.5";
        }
    }
}

TEST(Matrix3, InterpolateIdenticalFramesCopiesTheFirst) {
    Matrix3 frame;
    frame.rotateX(0.3f);
    frame.rotateZ(-1.2f);
    // With equal frames t has no effect, and the tolerance of 0 leaves no room for rounding from a
    // blend.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        Matrix3 out;
        out.interpolate(frame, frame, t);
        EXPECT_TRUE(near(frame, out, 0)) << t;
    }
}

// Third axes apart and second axes exactly opposite: no cross product may turn into NaN.
TEST(Matrix3, InterpolateOppositeSecondAxesStaysFinite) {
    const Matrix3 from;
    // The third axes z and x are at right angles, while the second axes y and -y have a zero cross
    // product; normalizing that would give NaN.
    const Matrix3 to({0, 0, 1}, {0, -1, 0}, {1, 0, 0});
    for (float t : {0.25f, 0.5f, 0.75f}) {
        Matrix3 out;
        out.interpolate(from, to, t);
        EXPECT_TRUE(orthonormal(out)) << t;
    }
}

TEST(Matrix3, InterpolateMayWriteIntoItsInput) {
    Matrix3 a;
    const Matrix3 b = turned('z', 0.8f);
    // a is both the start frame and the result, so its axes must be read before they are
    // overwritten.
    a.interpolate(a, b, 0.5f);
    EXPECT_TRUE(near(turned('z', 0.4f), a, 1e-5f));
}

TEST(Matrix4, ColumnMajorLayout) {
    Matrix3 r = turned('z', kHalfPi);
    // An element's index is column * 4 + row, so the translation fills 12 to 14, r.col0.y is at 1
    // and r.col1.x at 4.
    Matrix4 m(r, Vector3(7, 8, 9));
    EXPECT_EQ(7.0f, m[12]);
    EXPECT_EQ(8.0f, m[13]);
    EXPECT_EQ(9.0f, m[14]);
    EXPECT_EQ(1.0f, m[15]);
    EXPECT_EQ(0.0f, m[3]);
    EXPECT_EQ(r.col0.y, m[1]);
    EXPECT_EQ(r.col1.x, m[4]);
    // The quarter turn takes (1, 0, 0) to (0, 1, 0), and the translation (7, 8, 9) makes it (7, 9,
    // 9). In the same way (0, 1, 1) becomes (-1, 0, 1) and then (6, 8, 10).
    EXPECT_TRUE(near(Vector3(7, 9, 9), m.transform(Vector3(1, 0, 0))));
    EXPECT_TRUE(near(Vector3(6, 8, 10), m.transform(Vector3(0, 1, 1))));
}

TEST(Matrix4, SetRotationMatchesTheFrameTurns) {
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const char names[] = {'x', 'y', 'z'};
    for (int i = 0; i < 3; ++i) {
        Matrix4 r;
        r.setRotation(0.9f, axes[i]);
        // Multiplying by the identity frame extracts the rotation columns as a Matrix3, ready to
        // compare with turned().
        Matrix3 frame = r.multiplyRotation(Matrix3());
        EXPECT_TRUE(near(turned(names[i], 0.9f), frame)) << names[i];
        EXPECT_EQ(0.0f, r[12]);
        EXPECT_EQ(1.0f, r[15]);
    }
}

TEST(Matrix4, MultiplyRotationComposesFrames) {
    Matrix4 parent(turned('z', kHalfPi), Vector3(100, 0, 0));
    Matrix3 child = turned('x', kHalfPi);
    // The child turns inside the parent's frame, which equals rotateZ followed by rotateX on one
    // Matrix3. The parent's translation of 100 must not show up in the result.
    Matrix3 world = parent.multiplyRotation(child);
    Matrix3 expected = turned('z', kHalfPi);
    expected.rotateX(kHalfPi);
    EXPECT_TRUE(near(expected, world));
}

TEST(Matrix4, InvertRegularMatrices) {
    Matrix3 r = turned('y', 0.7f);
    r.rotateX(-0.3f);
    Matrix4 permuted;  // a zero first element needs a row exchange
    permuted.m[0] = 0, permuted.m[1] = 1, permuted.m[4] = 1, permuted.m[5] = 0;
    permuted.m[12] = 3;
    Matrix4 scaled;
    // Unequal scales matter here: transposing the rotation part would invert a pure rotation, but
    // not this matrix.
    scaled.m[0] = 2, scaled.m[5] = 0.5f, scaled.m[10] = -4, scaled.m[13] = 5;
    const Matrix4 cases[] = {Matrix4(), Matrix4(r, Vector3(1, -2, 30)), permuted, scaled};
    const Vector3 probes[] = {{0, 0, 0}, {1, 2, 3}, {-7, 0.5f, 11}};
    for (const Matrix4& m : cases) {
        Matrix4 inverse;
        // ASSERT ends the test on failure, so the probes do not run through an inverse that was
        // not produced.
        ASSERT_TRUE(m.invert(inverse));
        for (const Vector3& p : probes) EXPECT_TRUE(near(p, inverse.transform(m.transform(p)), 1e-4f));
    }
}

TEST(Matrix4, InvertReportsSingularMatrices) {
    Matrix4 zeroRow;  // the second row all zero
    zeroRow.m[1] = zeroRow.m[5] = zeroRow.m[9] = zeroRow.m[13] = 0;
    Matrix4 equalColumns;
    equalColumns.m[4] = 1, equalColumns.m[5] = 0;  // column 1 equals column 0
    // The zero third column puts all points on the plane z = 6, so their depth cannot be
    // recovered.
    Matrix4 flat(Matrix3({1, 0, 0}, {0, 1, 0}, {0, 0, 0}), Vector3(4, 5, 6));
    Matrix4 zero;
    for (float& v : zero.m) v = 0;
    const Matrix4 cases[] = {zeroRow, equalColumns, flat, zero};
    for (const Matrix4& m : cases) {
        Matrix4 out;
        EXPECT_FALSE(m.invert(out));
    }
}
