#pragma once
#include <map>
#include <string>

#include "media/Mesh.h"

class VirtualFileSystem;

// Loads each ".lml" file once and keeps the Mesh until releaseAll; the key keeps its letter case.
class MeshManager {
public:
    MeshManager() = default;
    ~MeshManager();
    MeshManager(const MeshManager&) = delete;
    MeshManager& operator=(const MeshManager&) = delete;

    // Never null; throws a message string when the file is missing or damaged.
    Mesh* getMesh(const std::string& name);
    void releaseAll();

    std::map<std::string, Mesh*> meshes;
    VirtualFileSystem* fileSystem = nullptr;
};
