#pragma once
#include "engine/RenderNode.h"

struct material;

// Base of the drawables that draw a mesh; the lit buckets bind its material.
class MeshNodeBase : public RenderNode {
public:
    MeshNodeBase();

    void draw() override = 0;

    // Qualified: inside the class the plain name means this member.
    ::material* material = nullptr;  // not owned
};
