#include "world/Trajectory.h"

#include "engine/ByteReader.h"
#include "engine/DataNumber.h"

namespace {

const size_t kHeaderSize = 20;
const size_t kRecordSize = 48;

Vector3 readVector(ByteReader& r)
{
    const float x = r.readF32();
    const float y = r.readF32();
    const float z = r.readF32();
    return Vector3(x, y, z);
}

} // namespace

Trajectory* Trajectory::read(const std::string& name, const uint8_t* data, size_t size)
{
    ByteReader r(data, size);
    const int32_t n = r.readI32();
    const int32_t factor = r.readI32();
    const Vector3 origin = readVector(r);
    // The spline needs three points; the count comes from the file, so check it against the size.
    if (!r.ok() || n < 3 || static_cast<uint64_t>(n) > (size - kHeaderSize) / kRecordSize)
        throw std::string("Trajectory.read : bad trajectory '" + name + "'");

    Trajectory* trajectory = new Trajectory;
    trajectory->speedFactor = static_cast<float>(factor);
    trajectory->controlPoints.reserve(n);
    trajectory->keyFrames.reserve(n);
    for (int32_t k = 0; k < n; ++k) {
        trajectory->controlPoints.push_back(origin + readVector(r));
        Matrix3 frame;
        frame.col0 = readVector(r);
        frame.col1 = readVector(r);
        frame.col2 = readVector(r);
        trajectory->keyFrames.push_back(frame);
    }
    return trajectory;
}

void Trajectory::sample(Vector3& position, Matrix3& rotation, float t, float duration) const
{
    const int n = keyFrameCount();
    const float s = static_cast<float>(n) * (t / duration);
    position = splinePoint(s);
    int i = DataNumber::toInt(s);
    float f = s - static_cast<float>(i);
    // At the very end of the path s reaches n - 2.1 and beyond: stay on the last pair of frames.
    if (i > n - 2) {
        i = n - 2;
        f = 1.0f;
    } else if (i < 0) {
        i = 0;
        f = 0.0f;
    }
    rotation.interpolate(keyFrames[i], keyFrames[i + 1], f);
}

Vector3 Trajectory::splinePoint(float s) const
{
    const int n = keyFrameCount();
    const float u = s + 0.1f;
    int i = DataNumber::toInt(u);
    float f = u - static_cast<float>(i);
    // The end time lets u reach n - 2 exactly: keep P[i + 2] inside the points.
    if (i > n - 3) {
        i = n - 3;
        f = 1.0f;
    } else if (i < 0) {
        i = 0;
        f = 0.0f;
    }
    const float w0 = (1.0f - f) * (1.0f - f) / 2.0f;
    const float w1 = -f * f + f + 0.5f;
    const float w2 = f * f / 2.0f;
    return controlPoints[i] * w0 + controlPoints[i + 1] * w1 + controlPoints[i + 2] * w2;
}
