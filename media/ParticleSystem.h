#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Matrix3.h"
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
    // The arrays below, which the flare system keeps alike under the same names: room for kReserved
    // particles, a particle removed by moving the last one into its place, and the positions between
    // the last two steps.
    template <class System> static void reserveParticles(System& system);
    template <class System> static void removeParticle(System& system, size_t index);
    template <class System> static void interpolateParticles(System& system, float t);
    // A new particle's start, from two draws: offsets of up to spread along the emitter's first two
    // axes about p, or about the emitter itself in local space; frame is the one it leaves in.
    template <class System>
    static void drawStart(const System& system, const Vector3& p, const Matrix3& worldRotation, Vector3& start,
                          Matrix3& frame);
    // Two draws turning the frame by up to half of spinRange either way about its second, then first axis.
    static void drawSpin(Matrix3& frame, float spinRange);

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
};
