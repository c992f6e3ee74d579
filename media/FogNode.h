#pragma once
#include <cstdint>

#include "engine/RenderNode.h"

// Linear fog settings, applied right after the camera when enabled.
class FogNode : public RenderNode {
public:
    FogNode();
    void draw() override;

    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float start = 100.0f;
    float end = 200.0f;
    uint8_t enabled = 1;
};
