#pragma once
#include "engine/RenderNode.h"

// A textured rectangle of the 40 x 30 virtual screen, full screen by default.
class ScreenQuad : public RenderNode {
public:
    ScreenQuad();
    void draw() override;

    // One GL_QUADS quad with texture coordinates 0..1 over the rectangle.
    static void drawRectangle(float left, float right, float bottom, float top);

    float left = 0.0f, right = 40.0f, bottom = 0.0f, top = 30.0f;
};
