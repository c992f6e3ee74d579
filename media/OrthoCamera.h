#pragma once
#include "engine/Node.h"

// A camera with an orthographic box (the light's view of the shadow map).
class OrthoCamera : public Node {
public:
    virtual void setProjection();

    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f, nearPlane = 0.0f, farPlane = 0.0f;
};
