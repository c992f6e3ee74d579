#pragma once
#include "engine/RenderNode.h"

// A directional light along the third axis of its interpolated rotation. The renderer calls apply
// with the light's index in the light bucket and switches the light numbers itself.
class Light : public RenderNode {
public:
    Light();
    virtual void apply(int index) = 0;

    float ambient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};

protected:
    // Sets GL_LIGHT0 + index from the colours and the render rotation.
    void applyColours(int index);
};
