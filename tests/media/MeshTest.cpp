#include <gtest/gtest.h>

#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "MediaFixtures.h"

namespace {
// Five vertices: two plain triangles, one strip, a one-sphere tree over one collision triangle.
LmlSpec sampleSpec() {
    LmlSpec spec;
    spec.positions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 2, 0};
    spec.triangles = {0, 1, 2, 0, 2, 3};
    spec.strips = {{0, 1, 2, 3, 4}};
    spec.spheres = {{{0.5f, 0.5f, 0.0f, 2.0f}}};
    spec.sphereFirst = {0};
    spec.collision = {0, 1, 2};
    return spec;
}

std::string loadError(const Bytes& file) {
    Mesh mesh;
    try {
        mesh.load(file.data(), file.size(), "bad.lml");
    } catch (const std::string& error) {
        return error;
    }
    return "";
}
}  // namespace

TEST(Mesh, StripsAlternateToKeepOneWinding) {
    struct Case {
        std::vector<uint16_t> strip, triangles;
    } cases[] = {
        {{0, 1, 2, 3, 4}, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
        {{5, 6, 7}, {5, 6, 7}},
        {{5, 6}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> out;
        Mesh::expandStrip(c.strip, out);
        EXPECT_EQ(c.triangles, out);
    }
}

TEST(Mesh, LoadsEveryField) {
    Bytes file = lml(sampleSpec());
    Mesh mesh;
    ASSERT_TRUE(mesh.load(file.data(), file.size(), "ship.lml"));
    EXPECT_EQ(5u, mesh.positions.size());
    EXPECT_FLOAT_EQ(2.0f, mesh.positions[4].x);
    EXPECT_EQ(15u, mesh.normals.size());
    EXPECT_EQ(32767, mesh.normals[2]);
    EXPECT_EQ(10u, mesh.texCoords.size());
    EXPECT_STREQ("skin.tga", mesh.textureName);
    EXPECT_FLOAT_EQ(8.0f, mesh.material.shininess);
    EXPECT_FLOAT_EQ(1.0f, mesh.material.diffuse[0]);
    const std::vector<uint16_t> drawn = {0, 1, 2, 0, 2, 3, 0, 1, 2, 1, 3, 2, 2, 3, 4};
    EXPECT_EQ(drawn, mesh.indices);
    ASSERT_EQ(1u, mesh.spheres.size());
    EXPECT_FLOAT_EQ(2.0f, mesh.spheres[0].radius);
    EXPECT_EQ(0, mesh.spheres[0].triangle);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2}), mesh.collisionIndices);
}

// Every cut of a good file, and files whose counts or indices lie, are refused before any over-read.
TEST(Mesh, DamagedFilesAreRefused) {
    const Bytes good = lml(sampleSpec());
    const std::string damaged = "Mesh.load : damaged file bad.lml";
    for (size_t cut = 0; cut < good.size(); ++cut)
        ASSERT_EQ(damaged, loadError(Bytes(good.begin(), good.begin() + cut))) << cut;

    std::vector<LmlSpec> specs(6, sampleSpec());
    specs[0].triangles = {0, 1, 5, 0, 2, 3};  // index past the vertices
    specs[1].strips = {{0, 1, 9}};
    specs[2].stripLengths = {-3};             // negative strip length
    specs[3].sphereFirst = {1};               // leaf triangle runs past the collision list
    specs[4].collision = {0, 1, 7};
    specs[5].triangles = {0, 1};              // not whole triangles
    for (const LmlSpec& spec : specs) EXPECT_EQ(damaged, loadError(lml(spec)));

    // A vertex count far beyond the file.
    Bytes huge = good;
    huge[328] = huge[329] = huge[330] = 0xff;
    huge[331] = 0x0f;
    EXPECT_EQ(damaged, loadError(huge));
}

TEST(MeshManager, OneMeshPerNameAsWritten) {
    MemoryFileSystem files;
    files.put("boss.lml", lml(sampleSpec()));
    files.put("Boss.lml", lml(sampleSpec()));
    MeshManager manager;
    manager.fileSystem = &files;
    Mesh* first = manager.getMesh("boss.lml");
    EXPECT_EQ(first, manager.getMesh("boss.lml"));
    // The map keeps the letter case: another spelling is another mesh.
    Mesh* other = manager.getMesh("Boss.lml");
    EXPECT_NE(first, other);
    EXPECT_EQ(2, files.opens);
    EXPECT_THROW(manager.getMesh("none.lml"), std::string);
    EXPECT_EQ(2u, manager.meshes.size());
    manager.releaseAll();
    EXPECT_TRUE(manager.meshes.empty());
}
