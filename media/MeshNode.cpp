#include "media/MeshNode.h"

#include "engine/Globals.h"
#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

MeshNode::MeshNode() {
    bucket = RenderBucket::Lit;
    castsShadow = 1;
}

void MeshNode::draw() {
    if (mesh) mesh->draw();
}

void MeshNode::setMesh(const std::string& name) {
    // Logic tests run without managers: the node then stays without mesh and texture.
    if (!gMeshManager) return;
    Mesh* found = gMeshManager->getMesh(name);
    setMesh(found, gTextureManager ? gTextureManager->getTexture(found->textureName) : nullptr);
}

void MeshNode::setMesh(Mesh* newMesh, Texture* texture) {
    mesh = newMesh;
    material = &mesh->material;
    texture0 = texture;
    // The leaves' triangle numbers point into the collision index list.
    collisionVertices = &mesh->positions;
    collisionIndices = &mesh->collisionIndices;
    collisionSpheres = &mesh->spheres;
    collidable = mesh->spheres.empty() ? 0 : 1;
}
