/*
 * Reads a model from a byte buffer into vectors and draws it as one indexed triangle list. load
 * takes the sections in file order, checking each count against the remaining bytes before it
 * allocates and each index against the vertex count, so draw can use the indices unchecked. A
 * damaged file throws and may leave the mesh partly filled.
 */
#include "media/Mesh.h"

#include <GL/gl.h>

#include "engine/ByteReader.h"
#include "engine/VfsFile.h"

namespace {
[[noreturn]] void damaged(const std::string& name) { throw std::string("Mesh.load : damaged file ") + name; }

bool readIndices(ByteReader& in, uint64_t count, uint32_t vertexCount, std::vector<uint16_t>& out) {
    if (!in.has(count * 2)) return false;
    out.resize(count);
    for (uint64_t i = 0; i < count; ++i) {
        out[i] = in.readU16();
        if (out[i] >= vertexCount) return false;
    }
    return true;
}
}  // namespace

// Every second triangle has its last two corners swapped to keep the winding: the strip 0 1 2 3
// gives (0, 1, 2) and (1, 3, 2). Fewer than three indices add nothing.
void Mesh::expandStrip(const std::vector<uint16_t>& s, std::vector<uint16_t>& out) {
    for (size_t i = 2; i < s.size(); ++i) {
        const bool odd = (i - 2) % 2 == 0;  // the first, third ... triangle of the strip
        out.push_back(s[i - 2]);
        out.push_back(odd ? s[i - 1] : s[i]);
        out.push_back(odd ? s[i] : s[i - 1]);
    }
}

bool Mesh::load(VfsFile& file) { return load(file.getData(), file.getSize(), file.getName()); }

bool Mesh::load(const unsigned char* bytes, size_t size, const std::string& name) {
    ByteReader in(bytes, size);
    in.skip(4);
    float* fields[] = {material.ambient, material.diffuse, material.specular, material.emission};
    for (float* colour : fields)
        for (int i = 0; i < 4; ++i) colour[i] = in.readF32();
    material.shininess = in.readF32();
    in.readBytes(textureName, sizeof textureName);
    // The name fills a fixed field that may lack a terminator, so the last byte is forced to zero.
    textureName[sizeof textureName - 1] = '\0';

    const uint32_t vertexCount = in.readU32();
    // Each vertex takes 26 bytes: refuse a count the file cannot hold before allocating.
    if (!in.ok() || !in.has(uint64_t(vertexCount) * 26)) damaged(name);
    // The 26 bytes are 12 of position, 6 of normal and 8 of texture coordinates, stored as three
    // separate blocks.
    positions.resize(vertexCount);
    for (Vector3& p : positions) {
        p.x = in.readF32();
        p.y = in.readF32();
        p.z = in.readF32();
    }
    normals.resize(size_t(vertexCount) * 3);
    for (int16_t& n : normals) n = in.readI16();
    texCoords.resize(size_t(vertexCount) * 2);
    for (float& t : texCoords) t = in.readF32();

    const uint32_t stripCount = in.readU32();
    // Even an empty strip takes 4 bytes for its length, which bounds the count before the
    // allocation.
    if (!in.ok() || !in.has(uint64_t(stripCount) * 4)) damaged(name);
    strips.assign(stripCount, {});
    for (auto& strip : strips) {
        const int32_t length = in.readI32();
        if (length < 0 || !readIndices(in, uint64_t(length), vertexCount, strip)) damaged(name);
    }
    // This counts indices, not triangles, so it must be a multiple of 3.
    const uint32_t triangleCount = in.readU32();
    if (!in.ok() || triangleCount % 3 != 0 || !readIndices(in, triangleCount, vertexCount, triangles))
        damaged(name);

    const uint32_t sphereCount = in.readU32();
    if (!in.ok() || !in.has(uint64_t(sphereCount) * 20)) damaged(name);
    spheres.resize(sphereCount);
    for (CollisionSphere& sphere : spheres) {
        sphere.centre.x = in.readF32();
        sphere.centre.y = in.readF32();
        sphere.centre.z = in.readF32();
        sphere.radius = in.readF32();
        sphere.triangle = in.readI32();
    }
    const uint32_t collisionCount = in.readU32();
    if (!in.ok() || collisionCount % 3 != 0 ||
        !readIndices(in, collisionCount, vertexCount, collisionIndices))
        damaged(name);
    // The number is the position of a triangle's first index, or -1 for none. With 6 collision
    // indices 3 is accepted, but 4 is refused, as 4 + 2 is past the end. The check has to wait
    // until collisionCount is known.
    for (const CollisionSphere& sphere : spheres)
        if (sphere.triangle < -1 || (sphere.triangle >= 0 && uint64_t(sphere.triangle) + 2 >= collisionCount))
            damaged(name);
    if (!in.ok()) damaged(name);

    // Strips are unrolled behind the plain triangles, so a single draw call covers both.
    indices = triangles;
    for (const auto& strip : strips) expandStrip(strip, indices);
    return true;
}

void Mesh::draw() const {
    if (indices.empty()) return;
    // Only the pointers are set here: the caller must have enabled the three client arrays and
    // bound the material and texture.
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glNormalPointer(GL_SHORT, 0, normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}
