#pragma once
#include <cstdint>

#include "engine/Vector3.h"
#include "media/FacingNode.h"

// A flickering lightning beam drawn in eye space, one of four frames side by side in its texture,
// playing forwards and backwards.
class AnnorLightning : public FacingNode {
public:
    AnnorLightning();

    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;
    void updateViewPosition(const Matrix4& view) override;

    Vector3 colour{1.0f, 1.0f, 1.0f};
    Vector3 previousColour{1.0f, 1.0f, 1.0f};
    Vector3 renderColour{1.0f, 1.0f, 1.0f};
    int32_t frame = 0;
    float flickerPhase = 0.0f;
    int32_t frameStep = 1;
    Vector3 eyePosition;
    bool visible = false;
};
