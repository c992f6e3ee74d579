#pragma once
#include "engine/RenderNode.h"

// A full-screen two-layer backdrop whose textures (slots 0 and 1) scroll at their own speeds.
class ScrollingBackdrop : public RenderNode {
public:
    struct Offset {
        float current, previous, render;
    };

    ScrollingBackdrop();
    void storePrevious() override;
    void update() override;
    void interpolate(float t) override;
    void draw() override;

    float left = 0.0f, right = 40.0f, bottom = 0.0f, top = 30.0f;
    Offset layer0 = {0.0f, 0.0f, 0.0f};
    Offset layer1 = {0.4f, 0.4f, 0.4f};

protected:
    // The quad with unit 0 spanning width0 of its texture from r0, unit 1 width1 from r1.
    void drawLayers(float width0, float width1);
};
