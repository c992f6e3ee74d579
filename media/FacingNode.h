#pragma once
#include "media/QuadNode.h"

// A quad drawn in eye space: the renderer hands it the view matrix before draw.
class FacingNode : public QuadNode {
public:
    void updateViewPosition(const Matrix4& view) override = 0;
};
