#pragma once
#include "engine/RenderNode.h"

// Base of the flat quads: 2D widgets and the camera-facing kinds. The owner or subclass sets the
// bucket (it stays None until then).
class QuadNode : public RenderNode {
public:
    void draw() override = 0;
};
