// Trajectory files, sampled along their whole length.
#include <memory>
#include "FuzzInput.h"
#include "world/Trajectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The result is owned here and may be null, in which case nothing is sampled.
    FUZZ_GUARDED({
        std::unique_ptr<Trajectory> path(Trajectory::read("fuzz", data, size));
        if (path) {
            Vector3 position;
            Matrix3 rotation;
            // Samples at 0, 7.5 and so on up to 105, so the last one lies beyond 100.
            for (float t = 0.0f; t <= 110.0f; t += 7.5f) path->sample(position, rotation, t, 100.0f);
        }
    });
    return 0;
}
