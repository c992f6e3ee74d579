#pragma once
#include "engine/RenderNode.h"

// A screen rectangle in a colour interpolated between steps (fades to and from black).
class ColorQuad : public RenderNode {
public:
    ColorQuad();
    void storePrevious() override;
    void interpolate(float t) override;
    void draw() override;

    float left = 0.0f, right = 40.0f, bottom = 0.0f, top = 30.0f;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float renderColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float previousColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};
