#pragma once
#include <string>

#include "engine/MeshNodeBase.h"

class Mesh;

// A lit, shadow-casting drawable of one mesh.
class MeshNode : public MeshNodeBase {
public:
    MeshNode();
    void draw() override;

    // Takes the mesh from the mesh manager, its material, its texture (slot 0) and its collision data.
    void setMesh(const std::string& name);
    // The same with a mesh at hand (no manager).
    void setMesh(Mesh* mesh, Texture* texture);

    Mesh* mesh = nullptr;  // owned by the mesh manager
};
