#pragma once
#include <cstdint>
#include <vector>

#include "engine/MeshNodeBase.h"
#include "engine/Vector3.h"

// One strip of terrain between two neighbouring columns of the ground's grid. It shares the
// ground's vertex arrays and owns only its strip indices.
class GroundRow : public MeshNodeBase {
public:
    GroundRow();

    void update() override;
    void draw() override;

    // x of the strip's first vertex in the ground's frame.
    float firstVertexX() const;

    const std::vector<Vector3>* positions = nullptr;
    const std::vector<int16_t>* normals = nullptr;
    const std::vector<float>* texCoords = nullptr;
    std::vector<uint16_t> indices;
};
