#pragma once
#include "media/ModelNode.h"

// A scenery model that may turn slowly about its own axes and leaves once far off the left.
class SpinningMeshNode : public ModelNode {
public:
    static constexpr float kMinSpin = 0.001f;
    static constexpr float kLeftBound = -170.0f;

    void update() override;

    float spinThird = 0.0f;
    float spinFirst = 0.0f;
    float spinSecond = 0.0f;
};
