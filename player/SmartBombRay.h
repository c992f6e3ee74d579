#pragma once
#include "engine/Matrix4.h"
#include "engine/RenderNode.h"

// One spinning ray of the smart bomb's burst: a strip leaving the centre along its own z axis.
class SmartBombRay : public RenderNode {
public:
    SmartBombRay();

    void update() override;
    void updateViewPosition(const Matrix4& view) override;
    void draw() override;

    float length = 30.0f;
    float halfWidth = 0.5f;
    Matrix4 eyeMatrix;
    float spin = 0.0f;
};
