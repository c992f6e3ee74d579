#pragma once
#include "engine/Vector3.h"
#include "media/FacingNode.h"

// A camera-facing textured quad of fixed half extents; its own rotation rolls it on screen.
class Billboard : public FacingNode {
public:
    Billboard() = default;
    Billboard(float halfWidth, float halfHeight) : halfWidth(halfWidth), halfHeight(halfHeight) {}

    void updateViewPosition(const Matrix4& view) override;
    void draw() override;

    Vector3 eyePosition;
    float halfWidth = 1.0f;
    float halfHeight = 1.0f;

protected:
    void drawQuad(float w, float h);
};
