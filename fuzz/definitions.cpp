// .shoot and .enn definitions read from key=value text.
#include <memory>
#include "FuzzInput.h"
#include "engine/ConfigFile.h"
#include "world/EnemyDefinition.h"
#include "world/EnemyVolley.h"
#include "world/ShotDefinition.h"
#include "world/Trajectory.h"

namespace {
// The game answers every name with a loaded resource or a fatal error, never null.
class NoAssets : public EnemyAssets {
public:
    NoAssets() { path.controlPoints.resize(3); path.keyFrames.resize(3); }
    Trajectory* trajectory(const std::string&) override { return &path; }
    ShotDefinition shotDefinition(const std::string&) override { return ShotDefinition(); }
    void fetchMesh(const std::string&) override {}
    void fetchTexture(const std::string&) override {}
    void fetchSound(const std::string&) override {}
    Trajectory path;
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in = fuzzStream(data, size);
    ConfigFile config;
    FUZZ_GUARDED(config.parse(in));
    FUZZ_GUARDED({
        // The fire schedule is where a shot file's counts meet: a few steps at each difficulty.
        ShotDefinition shot = ShotDefinition::fromEntries(config.entries);
        for (float factor : {1.2f, 1.0f, 0.8f})
            for (int step = 0; step < 4; ++step) EnemyVolley::due(shot, factor);
    });
    NoAssets assets;
    FUZZ_GUARDED(EnemyDefinition::fromEntries("fuzz.enn", config.entries, assets));
    return 0;
}
