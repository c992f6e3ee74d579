#pragma once
#include <cstdint>

#include "engine/RenderNode.h"

// The title screen's backdrop: a flared textured tube seen from its wide end, its texture
// scrolling along it in two multiplied layers and fading into black fog.
class MenuTunnel : public RenderNode {
public:
    static constexpr float kPhaseStep = 0.025f;

    MenuTunnel();

    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;
    // Forgets the tube's display list (before the GL context is replaced).
    void dropList();

    float phase = 0.0f;
    float previousPhase = 0.0f;
    float renderPhase = 0.0f;
    uint32_t displayList = 0;
};
