/*
 * Builds trajectory files byte by byte in memory, reads them back, and checks the parsed points,
 * the refused inputs and the position and rotation sampled along the path. TrajectoryFile writes
 * its header on construction and then each point in call order; line() uses it to make evenly
 * spaced paths. The count in the header is written as given and not tied to the points added,
 * which lets a test make a file that promises more than it holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "world/Trajectory.h"

namespace {

// Builds a trajectory file image: count, factor, origin, then per point an offset and a frame.
class TrajectoryFile {
public:
    TrajectoryFile(int count, int factor, Vector3 origin = Vector3(0.0f, 0.0f, 0.0f))
    {
        putInt(count);
        putInt(factor);
        putVector(origin);
    }
    void point(Vector3 offset, Vector3 c0 = Vector3(1, 0, 0), Vector3 c1 = Vector3(0, 1, 0), Vector3 c2 = Vector3(0, 0, 1))
    {
        putVector(offset);
        putVector(c0);
        putVector(c1);
        putVector(c2);
    }
    std::unique_ptr<Trajectory> read() const { return std::unique_ptr<Trajectory>(Trajectory::read("t.trj", bytes.data(), bytes.size())); }
    std::vector<uint8_t> bytes;

private:
    void putInt(int32_t v)
    {
        // Lowest byte first. The cast to unsigned makes the shift bring in zeros, so negative
        // numbers and floats with the sign bit set split correctly too.
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    }
    void putFloat(float f)
    {
        int32_t v;
        // Copies the bits of the float; a plain conversion would round it to a whole number.
        std::memcpy(&v, &f, 4);
        putInt(v);
    }
    void putVector(Vector3 v)
    {
        putFloat(v.x);
        putFloat(v.y);
        putFloat(v.z);
    }
};

// Points at x = 0, 10, 20, ... along a straight line.
std::unique_ptr<Trajectory> line(int n, int factor = 1)
{
    TrajectoryFile file(n, factor);
    for (int k = 0; k < n; ++k)
        file.point(Vector3(10.0f * k, 0.0f, 0.0f));
    return file.read();
}

TEST(Trajectory, ReadsPointsRelativeToOriginAndFactorAsWholeNumber)
{
    TrajectoryFile file(3, 2, Vector3(5.0f, -1.0f, 0.5f));
    file.point(Vector3(0, 0, 0));
    file.point(Vector3(1, 2, 3), Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(-1, 0, 0));
    file.point(Vector3(2, 0, 0));
    file.bytes.push_back(0xAA); // trailing bytes are ignored
    const auto t = file.read();
    ASSERT_EQ(t->keyFrameCount(), 3);
    EXPECT_FLOAT_EQ(t->speedFactor, 2.0f);
    // Each coordinate is origin plus offset: 5 + 1, -1 + 2 and 0.5 + 3.
    EXPECT_FLOAT_EQ(t->controlPoints[1].x, 6.0f);
    EXPECT_FLOAT_EQ(t->controlPoints[1].y, 1.0f);
    EXPECT_FLOAT_EQ(t->controlPoints[1].z, 3.5f);
    EXPECT_FLOAT_EQ(t->keyFrames[1].col0.z, 1.0f);
    EXPECT_FLOAT_EQ(t->keyFrames[1].col2.x, -1.0f);
}

TEST(Trajectory, RejectsFilesWithoutAUsablePath)
{
    // Three points are accepted in the test above, so two is the largest count refused.
    TrajectoryFile twoPoints(2, 1);
    twoPoints.point(Vector3(0, 0, 0));
    twoPoints.point(Vector3(1, 0, 0));
    EXPECT_THROW(twoPoints.read(), std::string);

    TrajectoryFile shortFile(4, 1); // says 4 points, holds 3
    for (int k = 0; k < 3; ++k)
        shortFile.point(Vector3(k, 0, 0));
    EXPECT_THROW(shortFile.read(), std::string);

    // At 48 bytes a point this count does not fit 32-bit arithmetic, so a size check that
    // overflowed could let it through.
    TrajectoryFile huge(0x7fffffff, 1);
    EXPECT_THROW(huge.read(), std::string);

    EXPECT_THROW(Trajectory::read("empty", nullptr, 0), std::string);
}

TEST(Trajectory, SplineLiesHalfASpacingAheadOnEvenPoints)
{
    const auto t = line(10);
    // On evenly spaced points the curve at s sits at spacing * (s + 0.1 + 0.5).
    const float cases[][2] = {{0.0f, 6.0f}, {1.0f, 16.0f}, {2.5f, 31.0f}, {5.0f, 56.0f}, {7.4f, 80.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(t->splinePoint(c[0]).x, c[1], 1e-4f) << "s = " << c[0];
    EXPECT_NEAR(line(4)->splinePoint(0.0f).x, 6.0f, 1e-5f);
}

TEST(Trajectory, SampleMapsPathTimeOntoPointsAndFrames)
{
    TrajectoryFile file(10, 1);
    for (int k = 0; k < 10; ++k) {
        if (k == 5) // turned a quarter about z
            file.point(Vector3(10.0f * k, 0, 0), Vector3(0, 1, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1));
        else
            file.point(Vector3(10.0f * k, 0, 0));
    }
    const auto t = file.read();
    Vector3 position;
    Matrix3 rotation;
    // Path time becomes s = 100 x 10 points / 200 = 5. The position lies at 5.6 spacings, but the
    // rotation is that of frame 5 itself, the turned one.
    t->sample(position, rotation, 100.0f, 200.0f); // s = 5
    EXPECT_NEAR(position.x, 56.0f, 1e-4f);
    EXPECT_NEAR(rotation.col0.y, 1.0f, 1e-5f);
    EXPECT_NEAR(rotation.col1.x, -1.0f, 1e-5f);

    t->sample(position, rotation, 0.0f, 200.0f);
    EXPECT_NEAR(position.x, 6.0f, 1e-4f);
    EXPECT_NEAR(rotation.col0.x, 1.0f, 1e-5f);
}

TEST(Trajectory, EndOfPathStaysInsideThePoints)
{
    // Duration 40 with 4 points: the end time is 19 and s = 1.9 puts u at exactly 2.
    const auto t = line(4);
    Vector3 position;
    Matrix3 rotation;
    t->sample(position, rotation, 19.0f, 40.0f);
    EXPECT_NEAR(position.x, 25.0f, 1e-4f);
    t->sample(position, rotation, 18.9f, 40.0f);
    EXPECT_NEAR(position.x, 25.0f, 0.1f);
    // Past the end (t = duration) still reads only the last points and frames.
    t->sample(position, rotation, 40.0f, 40.0f);
    // Without a limit, s = 4 would ask for x = 46, beyond the last point at 30; the result holds
    // at 25.
    EXPECT_NEAR(position.x, 25.0f, 1e-4f);
    EXPECT_NEAR(rotation.col2.z, 1.0f, 1e-5f);
}

} // namespace
