/*
 * Caches meshes by name and owns them: getMesh loads a file on first request and returns the same
 * pointer afterwards.
 */
#include "media/MeshManager.h"

#include <memory>

#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"

MeshManager::~MeshManager() { releaseAll(); }

Mesh* MeshManager::getMesh(const std::string& name) {
    auto found = meshes.find(name);
    if (found != meshes.end()) return found->second;
    if (!fileSystem) throw std::string("MeshManager.getMesh : no VirtualFileSystem");
    // If reading or decoding throws, the mesh is freed and no entry is stored, so a later call
    // tries again.
    std::unique_ptr<Mesh> mesh(new Mesh);
    VfsFile file = fileSystem->getFile(name);
    mesh->load(file);
    Mesh* loaded = mesh.release();
    meshes[name] = loaded;
    return loaded;
}

// Pointers handed out earlier dangle after this.
void MeshManager::releaseAll() {
    for (auto& entry : meshes) delete entry.second;
    meshes.clear();
}
