#pragma once
#include <cstdint>

#include "media/MeshNode.h"

// A mesh drawable its owner can hide; its children are drawn either way.
class ModelNode : public MeshNode {
public:
    void collect(RenderList& list) override;
    virtual bool isHidden() const { return hidden != 0; }
    // Material pointer back to the mesh's own block.
    virtual void refreshMaterial();

    uint8_t hidden = 0;
};
