#pragma once
#include "engine/Node.h"

// The eye of a state: its interpolated transform is the viewpoint; a perspective projection.
class Camera : public Node {
public:
    virtual void setProjection();

    float fieldOfView = 45.0f;  // degrees
    float aspect = 4.0f / 3.0f;
    float nearPlane = 10.0f;
    float farPlane = 1000.0f;
};
