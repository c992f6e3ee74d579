#pragma once
#include "world/SpinningMeshNode.h"

// An enemy model of the credits parade: spins like scenery and flies toward the viewer until it
// has passed the camera.
class ParadeModel : public SpinningMeshNode {
public:
    static constexpr float kPastCamera = 20.0f;

    void update() override;

    float speed = 0.0f;
};
