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

// One step: with a target the direction blends toward it (a unit aim; a node sitting on its
// target keeps the tiny offset unscaled), then the node's local position moves by the direction.
void steer(MotionRecord& motion);
