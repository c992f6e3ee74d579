#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Vector3.h"
#include "media/Material.h"

class VfsFile;

// A model read from an ".lml" file: geometry drawn from client arrays in one indexed call, its
// material and texture name, and a sphere tree with triangles for collisions.
class Mesh {
public:
    std::vector<Vector3> positions;
    std::vector<int16_t> normals;      // three per vertex, full scale 32767
    std::vector<float> texCoords;      // two per vertex
    std::vector<std::vector<uint16_t>> strips;
    std::vector<uint16_t> triangles;
    std::vector<uint16_t> indices;     // drawn: the triangles, then the strips' triangles
    std::vector<CollisionSphere> spheres;
    std::vector<uint16_t> collisionIndices;
    ::material material;
    char textureName[256] = {};

    // Reads the file; throws "Mesh.load : damaged file <name>" when a count, size or index does
    // not fit the file.
    bool load(VfsFile& file);
    bool load(const unsigned char* bytes, size_t size, const std::string& name);
    void draw() const;

    // Appends a strip's triangles, alternating so that all keep one winding.
    static void expandStrip(const std::vector<uint16_t>& strip, std::vector<uint16_t>& out);
};
