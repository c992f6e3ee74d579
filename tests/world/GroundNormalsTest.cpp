// The lighting normals of the relief, on height maps small enough to reason about: an inclined plane
// and single raised pixels on flat land.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "WorldFixture.h"
#include "world/Ground.h"

namespace {

const int kWidth = 102;  // the narrowest map the ground takes
const int kHeight = 32;  // near half (u > 16) steps 2 in depth, the far half 4

struct Normal {
    int x, y, z;
};

class GroundNormalsTest : public ::testing::Test, public WorldFixture {
protected:
    // Loads a ground whose height map has pixel(column, stored line) as its grey levels.
    template <class Pixel>
    void load(Pixel pixel) {
        std::string tga(18, '\0');
        tga[2] = 3;  // uncompressed grey
        tga[12] = char(kWidth);
        tga[14] = char(kHeight);
        tga[16] = 8;
        for (int r = 0; r < kHeight; ++r)
            for (int c = 0; c < kWidth; ++c)
                tga.push_back(char(pixel(c, r)));
        files.files["g/h.tga"] = tga;
        files.files["g/s.seq"] = "# no scenery\n";
        files.files["g/g.gnd"] =
            "height_map=g/h.tga\nrepeat_x=1\nrepeat_z=1\ntexture=g/t.tga\ndiffuse=1:1:1\nspecular=0:0:0\n"
            "ambient=0:0:0\nemissive=0:0:0\nshininess=1\nback_seq=g/s.seq\n";
        ground = std::make_unique<Ground>("g/g.gnd");
    }
    // The normal of the displayed vertex of grid column j, depth index u (x = 2j, z = 2u).
    Normal normalAt(int j, int u) const {
        for (size_t i = 0; i < ground->positions.size(); ++i)
            if (ground->positions[i].x == 2.0f * j && ground->positions[i].z == 2.0f * u)
                return {ground->normals[3 * i], ground->normals[3 * i + 1], ground->normals[3 * i + 2]};
        ADD_FAILURE() << "no displayed vertex at " << j << ", " << u;
        return {0, 0, 0};
    }
    bool straightUp(const Normal& n) const { return std::abs(n.x) <= 2 && n.y >= 32765 && std::abs(n.z) <= 2; }

    // Pixel column j - 2 of stored line H - 1 - u is grid vertex (j, u).
    static int column(int j) { return j - 2; }
    static int line(int u) { return kHeight - 1 - u; }

    // Displayed depths for H = 32: 30 down to 16 by 2, then 12, 8, 4.
    const int depths[11] = {30, 28, 26, 24, 22, 20, 18, 16, 12, 8, 4};
    std::unique_ptr<Ground> ground;
};

TEST_F(GroundNormalsTest, AnInclinedPlaneGivesItsOwnNormalAndTheNearestLineLooksStraightUp) {
    // Rising by 1 grey level a pixel across and 4 a pixel line towards the far side.
    load([](int c, int r) { return c + 4 * r; });
    // y rises 10/255 a unit of x and falls 40/255 a unit of z: the normal is (-10/255, 1, 40/255).
    const float nx = -10.0f / 255.0f, nz = 40.0f / 255.0f;
    const float length = std::sqrt(nx * nx + 1.0f + nz * nz);
    const Normal plane = {int(nx / length * 32767.0f), int(1.0f / length * 32767.0f), int(nz / length * 32767.0f)};
    // The columns whose neighbours do not reach across the seam where the map wraps.
    for (int j = 4; j <= kWidth - 2; j += 2)
        for (int u : depths) {
            const Normal n = normalAt(j, u);
            if (u == kHeight - 2) {
                EXPECT_TRUE(straightUp(n)) << j << ", " << u;
                continue;
            }
            EXPECT_NEAR(n.x, plane.x, 2) << j << ", " << u;
            EXPECT_NEAR(n.y, plane.y, 2) << j << ", " << u;
            EXPECT_NEAR(n.z, plane.z, 2) << j << ", " << u;
        }
}

// A vertex's normal sums the six triangles around it: the cells towards (+x, -z) and (-x, +z) are
// split through the vertex, the other two touch it with one triangle each. A raised vertex therefore
// tilts exactly its six neighbours in those triangles, away from itself, and no other vertex; the
// neighbours lie 2 deep in the near half and 4 deep in the far half.
TEST_F(GroundNormalsTest, ARaisedVertexTiltsOnlyTheNeighboursOfItsTriangles) {
    struct Bump {
        int j, u, s;
    };
    const Bump bumps[] = {{50, 24, 2}, {60, 8, 4}};
    load([&bumps](int c, int r) {
        for (const Bump& b : bumps)
            if (c == column(b.j) && r == line(b.u))
                return 255;
        return 0;
    });
    // Which way each neighbour leans: the sign of x and of z (0: not asked).
    struct Lean {
        int dj, du, x, z;
    };
    const Lean leans[] = {
        {-2, 0, -1, 0}, {2, 0, 1, 0}, {0, 1, 0, 1}, {0, -1, 0, -1}, {-2, 1, -1, 1}, {2, -1, 1, -1},
    };
    for (int j = 2; j <= kWidth + 2; j += 2)
        for (int u : depths) {
            const Lean* lean = nullptr;
            for (const Bump& b : bumps)
                for (const Lean& l : leans)
                    if (j == b.j + l.dj && u == b.u + l.du * b.s)
                        lean = &l;
            const Normal n = normalAt(j, u);
            if (!lean) {
                EXPECT_TRUE(straightUp(n)) << j << ", " << u << ": " << n.x << " " << n.y << " " << n.z;
                continue;
            }
            EXPECT_GT(n.y, 0) << j << ", " << u;
            if (lean->x != 0)
                EXPECT_GT(n.x * lean->x, 3000) << j << ", " << u;
            if (lean->z != 0)
                EXPECT_GT(n.z * lean->z, 3000) << j << ", " << u;
        }
}

}  // namespace
