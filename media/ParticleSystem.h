#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "media/FacingNode.h"

// Emits small camera-facing quads at a fixed rhythm, moves them in a straight line and fades them
// out: engine flames, trails, smoke, star layers, ground emitters. Owners set the fields directly.
class ParticleSystem : public FacingNode {
public:
    static constexpr int kReserved = 50;

    ParticleSystem();
    ParticleSystem(const ParticleSystem&) = default;
    // Copies every field, the particles included, so a configured prototype can be copied.
    ParticleSystem& operator=(const ParticleSystem&) = default;

    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;
    void updateViewPosition(const Matrix4& view) override;

    size_t particleCount() const { return positions.size(); }

    // Shared with the flare system: a period or fade below 1 counts as 1.
    static uint32_t atLeastOne(uint32_t value);
    // Four eye-space corners per point, around view x model x point (model null: world space).
    static void buildCorners(const Matrix4& view, const Matrix4* model, const std::vector<Vector3>& points,
                             float halfSize, std::vector<Vector3>& corners);
    // One quad batch; the colour is white afterwards.
    static void drawQuads(const std::vector<Vector3>& corners, const std::vector<uint8_t>& colours, size_t count,
                          bool alphaMode, bool colourMode);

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
    uint8_t dieWhenEmpty = 1;
    uint8_t emitting = 1;
    uint8_t colourMode = 1;
    uint8_t alphaMode = 0;
    uint8_t fullCircleSpin = 0;

private:
    void emitBurst();
    void removeParticle(size_t index);
};
