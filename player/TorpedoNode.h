#pragma once
#include "engine/RenderNode.h"

// A plasma torpedo's node: it steers towards its target and draws a tail of fading squares along
// its last 30 points (four recorded per step).
class TorpedoNode : public RenderNode {
public:
    static constexpr int kHistory = 30;
    static constexpr int kDrawn = 25;

    TorpedoNode();

    // Steers, moves and records the tail.
    void update() override;
    void interpolate(float t) override;
    void updateViewPosition(const Matrix4& view) override;
    void draw() override;

    float inertia = 0.9f;
    float steerSpeed = 1.5f;
    Vector3 velocity;
    Node* target = nullptr;
    Vector3 history[kHistory];  // oldest first, the current position last
    Vector3 interpolated[kHistory - 1];
    Vector3 eyePoints[kHistory - 1];
    int pointsPerStep = 4;
    float size = 0.83f;
};
