#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "media/FacingNode.h"

// The reverse of a particle system: particles start away from the emitter, dark, and converge on
// it while they brighten, then vanish.
class FlareParticleSystem : public FacingNode {
public:
    FlareParticleSystem();

    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;
    void updateViewPosition(const Matrix4& view) override;

    size_t particleCount() const { return positions.size(); }

    std::vector<Vector3> positions;
    std::vector<Vector3> previousPositions;
    std::vector<Vector3> renderPositions;
    std::vector<Vector3> corners;
    std::vector<Vector3> velocities;
    std::vector<uint8_t> colours;

    uint32_t counter = 0;
    float speed = 0.3f;
    float spinRange = 0.0f;
    float spread = 0.0f;
    uint32_t period = 1;
    float halfSize = 1.0f;
    uint32_t fadeStep = 7;
    uint32_t burst = 1;
    uint8_t localSpace = 1;
    uint8_t dieOffScreen = 0;
    uint8_t emitting = 1;
    uint8_t colourMode = 1;

private:
    void emitBurst();
};
