#pragma once
#include <cstdint>

#include "engine/Vector3.h"
#include "media/FacingNode.h"

// A camera-facing square that plays the cells of a sprite sheet, its colour interpolated between
// steps. The owner calls setFrameCount (0 for a still image) before the first update.
class Sprite : public FacingNode {
public:
    Sprite();

    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;
    void updateViewPosition(const Matrix4& view) override;

    void setFrameCount(uint32_t n);

    Vector3 eyePosition;
    uint32_t frame = 0;
    uint32_t tick = 0;
    uint32_t frameCount = 0;
    uint32_t columns = 0;
    float frameCountF = 0.0f;
    float cellSize = 0.0f;
    float uMin = 0.0f, uMax = 1.0f, vMin = 0.0f, vMax = 1.0f;
    uint32_t stepsPerFrame = 1;
    float halfSize = 1.0f;
    uint8_t loop = 1;
    Vector3 colour{1.0f, 1.0f, 1.0f};
    Vector3 previousColour{1.0f, 1.0f, 1.0f};
    Vector3 renderColour{1.0f, 1.0f, 1.0f};
};
