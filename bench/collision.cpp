// Time per call of Node::collide and Node::collideSpheres for two meshes of 500 triangles with
// 255-sphere trees, overlapping and apart.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Node.h"

namespace {
constexpr int kColumns = 25;
constexpr int kRows = 10;  // 25 x 10 quads, two triangles each: 500 triangles
// The k-th leaf takes triangles k * 500 / 128 up to (k + 1) * 500 / 128, which gives groups of 3
// or 4. There must be at least as many triangles as leaves, or a group would be empty and its
// centre would be divided by zero.
constexpr int kLeaves = 128;
// A full binary tree in one array: the children of sphere i are 2i + 1 and 2i + 2, so the inner
// spheres are 0 to 126 and the leaves 127 to 254.
constexpr int kSpheres = 2 * kLeaves - 1;  // 255

// The node holds the addresses of the vectors beside it, so a copied Mesh would have a node that
// still points into the original.
struct Mesh {
    Node node;
    std::vector<CollisionSphere> spheres;
    std::vector<uint16_t> indices;
    std::vector<Vector3> vertices;

    Mesh() {
        // A wavy plate 24 units wide in the x-y plane.
        for (int r = 0; r <= kRows; ++r) {
            for (int c = 0; c <= kColumns; ++c) {
                float x = -12.0f + 24.0f * static_cast<float>(c) / kColumns;
                float y = -12.0f + 24.0f * static_cast<float>(r) / kRows;
                vertices.emplace_back(x, y, 1.5f * std::sin(0.7f * x) * std::cos(0.5f * y));
            }
        }
        // Rows run back and forth so that consecutive triangles stay neighbours.
        for (int r = 0; r < kRows; ++r) {
            for (int k = 0; k < kColumns; ++k) {
                // Row 1 ends at column 0, where row 2 starts. Leaf 25 holds triangles 97 to 100
                // and crosses that border; without the turn its sphere would have to span the
                // whole plate.
                int c = r % 2 == 0 ? k : kColumns - 1 - k;
                // A row has 26 vertices, so the quad at r = 1, c = 24 has corners 50, 51, 76 and
                // 77. The highest index is 285, well inside 16 bits.
                uint16_t a = static_cast<uint16_t>(r * (kColumns + 1) + c);
                uint16_t b = static_cast<uint16_t>(a + 1);
                uint16_t d = static_cast<uint16_t>(a + kColumns + 1);
                uint16_t e = static_cast<uint16_t>(d + 1);
                indices.insert(indices.end(), {a, b, e, a, e, d});
            }
        }
        // The tree reads both vertices and indices, so it comes after the two loops that fill
        // them.
        buildTree();
        node.collidable = 1;
        node.collisionSpheres = &spheres;
        node.collisionIndices = &indices;
        node.collisionVertices = &vertices;
    }

    // Leaves over consecutive triangles, each naming the first of its group; inner spheres enclose
    // their two children.
    void buildTree() {
        spheres.assign(kSpheres, CollisionSphere());
        const int triangles = static_cast<int>(indices.size() / 3);
        for (int k = 0; k < kLeaves; ++k) {
            int first = k * triangles / kLeaves;
            int end = (k + 1) * triangles / kLeaves;
            Vector3 centre;
            int count = 0;
            for (int t = first; t < end; ++t) {
                for (int v = 0; v < 3; ++v) centre += vertices[indices[3 * t + v]];
                count += 3;
            }
            // The mean of the corners, with a shared corner counted once for each triangle that
            // uses it. It need not be the tightest centre, but the radius below reaches the
            // farthest corner, so the sphere holds its triangles whole.
            centre.scale(1.0f / static_cast<float>(count));
            float radius = 0.0f;
            for (int t = first; t < end; ++t) {
                for (int v = 0; v < 3; ++v)
                    radius = std::max(radius, std::sqrt((vertices[indices[3 * t + v]] - centre).lengthSquared()));
            }
            CollisionSphere& leaf = spheres[kLeaves - 1 + k];
            leaf.centre = centre;
            leaf.radius = radius;
            // An offset into indices, not a triangle number: leaf 1 starts at triangle 3 and
            // stores 9.
            leaf.triangle = 3 * first;
        }
        // Runs backwards because a parent is built from finished children: sphere 126 needs 253
        // and 254, and the root comes last.
        for (int i = kLeaves - 2; i >= 0; --i) {
            const CollisionSphere& l = spheres[2 * i + 1];
            const CollisionSphere& r = spheres[2 * i + 2];
            CollisionSphere& s = spheres[i];
            // The smallest sphere around both.
            float d = std::sqrt((r.centre - l.centre).lengthSquared());
            // These two tests also catch d = 0, where the larger sphere holds the other, so the
            // division by d below never meets zero.
            if (d + r.radius <= l.radius) {
                s.centre = l.centre, s.radius = l.radius;
            } else if (d + l.radius <= r.radius) {
                s.centre = r.centre, s.radius = r.radius;
            } else {
                // With d = 10 and radii 2 and 4 the new radius is 8, and the centre moves (8 - 2)
                // / 10 of the way to r. It then reaches 2 behind l and 14 ahead, the far edges of
                // both.
                s.radius = (d + l.radius + r.radius) * 0.5f;
                s.centre = l.centre + (r.centre - l.centre) * ((s.radius - l.radius) / d);
            }
        }
    }
};

// Hits are added to a volatile so that the compiler must keep their result and cannot drop the
// timed calls as unused.
volatile int gSink = 0;

template <typename Test>
void measure(const char* name, Test test) {
    using Clock = std::chrono::steady_clock;
    // The batch grows fourfold until one lasts over 0.2 s, which makes the cost of reading the
    // clock negligible. Each round is timed afresh and the last one is printed. The largest
    // possible batch is 209,715,200 calls, which still fits an int.
    int calls = 200;
    for (;;) {
        int hits = 0;
        Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i) hits += test() ? 1 : 0;
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        gSink = gSink + hits;
        if (seconds > 0.2 || calls > (1 << 26)) {
            std::printf("%-44s %s %12.1f ns/call (%d calls)\n", name, hits ? "hit " : "miss", seconds * 1e9 / calls,
                        calls);
            return;
        }
        calls *= 4;
    }
}
}  // namespace

int main() {
    Mesh a;
    Mesh b;
    a.node.updateTransform();

    // Mesh a stays where it is and b moves. In the 30-unit case the flat outline alone has a half
    // diagonal of about 17, so two root spheres reach at least 33.9 and overlap, although the
    // plates are only about 3 units thick.
    struct Placement {
        const char* name;
        Vector3 at;
        float turnX;
    } placements[] = {
        {"overlapping (crossed plates)", {2, 0, 0}, 1.5707964f},
        {"overlapping (stacked, no crossing)", {0, 0, 4}, 0.0f},
        {"apart (near, roots overlap)", {0, 0, 30}, 0.0f},
        {"apart (far)", {200, 0, 0}, 0.0f},
    };
    std::printf("two meshes of %zu triangles, %zu spheres each\n", a.indices.size() / 3, a.spheres.size());
    for (const Placement& p : placements) {
        // Back to identity first, or the quarter turn of the first placement would carry over into
        // the later ones.
        b.node.rotation.setIdentity();
        b.node.rotation.rotateX(p.turnX);
        b.node.position = p.at;
        b.node.updateTransform();
        std::printf("%s\n", p.name);
        measure("  collideSpheres", [&] { return a.node.collideSpheres(b.node); });
        measure("  collide", [&] { return a.node.collide(b.node); });
    }
    return 0;
}
