#pragma once
#include "world/GroundBase.h"

// The ground of a stage without terrain: flat and far below everything.
class NullGround : public GroundBase {
public:
    static constexpr float kHeight = -5000.0f;

    void scroll(float) override {}
    float getHeight(float, float) override { return kHeight; }
};
