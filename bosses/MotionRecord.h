#pragma once
#include "engine/Vector3.h"

class Node;

// Steering of a homing part: each step the velocity keeps `blend` of itself and turns the rest
// toward the target at `speed`; with no target it flies straight.
struct MotionRecord {
    float blend = 0.0f;
    float speed = 1.0f;
    Vector3 direction;
    Node* node = nullptr;
    Node* target = nullptr;
};
