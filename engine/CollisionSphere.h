#pragma once
#include <cstdint>

#include "engine/Vector3.h"

// One sphere of a node's bounding tree. The tree is an array: the children of sphere i are 2i + 1
// and 2i + 2. A leaf may carry one triangle.
struct CollisionSphere {
    Vector3 centre;     // in the node's local coordinates
    float radius = 0.0f;  // never scaled by the node's transform
    int32_t triangle = -1;  // position of the triangle's first index in the index array, -1 for none
};
