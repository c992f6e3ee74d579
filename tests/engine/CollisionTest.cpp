/*
 * Checks the collision tests of Node and the triangle test below them against small hand-built
 * shapes. A Body supplies a node with its own spheres, indices and vertices, and expectBoth asks
 * the sphere test and the full test from either side. The cases go from single spheres through
 * sphere trees to leaves that carry triangles, where overlapping spheres alone no longer decide
 * the full test. Placement counts through the world matrix, so a moved node needs updateTransform
 * before it is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Collision.h"
#include "engine/CollisionSphere.h"
#include "engine/Node.h"

namespace {
// A node with its own collision arrays, placed at a position.
struct Body {
    // The node points at the three vectors beside it. A copied Body would have a node still
    // pointing into the original, so copying is deleted; triangles added later are seen through
    // the same pointers.
    Node node;
    std::vector<CollisionSphere> spheres;
    std::vector<uint16_t> indices;
    std::vector<Vector3> vertices;

    Body(std::vector<CollisionSphere> s, Vector3 at = Vector3()) : spheres(std::move(s)) {
        node.collidable = 1;
        node.collisionSpheres = &spheres;
        node.collisionIndices = &indices;
        node.collisionVertices = &vertices;
        moveTo(at);
    }
    Body(const Body&) = delete;

    void moveTo(const Vector3& at) {
        node.position = at;
        node.updateTransform();
    }
    // Adds a triangle and returns the position of its first index.
    int32_t addTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
        // The result is an offset into the index list, not a triangle number: a second triangle on
        // the same body returns 3. Corners are appended without sharing vertices.
        int32_t first = static_cast<int32_t>(indices.size());
        for (const Vector3& v : {a, b, c}) {
            indices.push_back(static_cast<uint16_t>(vertices.size()));
            vertices.push_back(v);
        }
        return first;
    }
};

// The default of -1 marks a sphere without a triangle, which is then judged by its radius alone.
CollisionSphere sphere(Vector3 centre, float radius, int32_t triangle = -1) {
    CollisionSphere s;
    s.centre = centre;
    s.radius = radius;
    s.triangle = triangle;
    return s;
}

// Both tests, called on either node, must give the same answer.
void expectBoth(const Body& a, const Body& b, bool spheres, bool full, const std::string& what) {
    // The two expected values differ just where a leaf carries a triangle: the spheres may overlap
    // while the full test still says no.
    EXPECT_EQ(spheres, a.node.collideSpheres(b.node)) << what;
    EXPECT_EQ(spheres, b.node.collideSpheres(a.node)) << what << " (reversed)";
    EXPECT_EQ(full, a.node.collide(b.node)) << what;
    EXPECT_EQ(full, b.node.collide(a.node)) << what << " (reversed)";
}
}  // namespace

TEST(Collision, OnlyCollidableNodesCollide) {
    // Bit 0 of flags makes a collidable and bit 1 makes b collidable, so 3 is the one value with
    // both set. The spheres themselves overlap in all four rounds.
    for (int flags = 0; flags < 4; ++flags) {
        Body a({sphere({0, 0, 0}, 1)});
        Body b({sphere({0, 0, 0}, 1)}, {0.5f, 0, 0});
        a.node.collidable = flags & 1;
        b.node.collidable = (flags >> 1) & 1;
        bool expected = flags == 3;
        expectBoth(a, b, expected, expected, "flags " + std::to_string(flags));
    }
}

TEST(Collision, SingleSpheresOverlapStrictly) {
    struct Case {
        Vector3 at;
        bool hit;
    } cases[] = {
        {{2.9f, 0, 0}, true},
        {{0, 0, 3}, false},  // touching
        {{3.1f, 0, 0}, false},
        {{1, 1, 1}, true},
    };
    // The radii add up to 3. The diagonal case lies about 1.73 away and hits, while a distance of
    // exactly 3 does not.
    for (const Case& c : cases) {
        Body a({sphere({0, 0, 0}, 1)});
        Body b({sphere({0, 0, 0}, 2)}, c.at);
        expectBoth(a, b, c.hit, c.hit, std::to_string(c.at.x) + "," + std::to_string(c.at.z));
    }
}

// The step's world matrix decides, not the position nor the interpolated render matrix.
TEST(Collision, UsesTheWorldTransform) {
    Body a({sphere({0, 0, 0}, 1)});
    Body b({sphere({0, 0, 0}, 1)}, {1, 0, 0});
    // Position and render matrix now say 50, but the world matrix still holds x = 1, so the hit
    // remains until updateTransform carries the new position over.
    b.node.position.set(50, 0, 0);
    b.node.renderMatrix.set(Matrix3(), Vector3(50, 0, 0));
    EXPECT_TRUE(a.node.collide(b.node));
    b.node.updateTransform();
    EXPECT_FALSE(a.node.collide(b.node));
}

TEST(Collision, ScalingMovesCentresButNotRadii) {
    struct Case {
        float otherX;
        bool hit;
    } cases[] = {{3.9f, true}, {4.5f, false}};
    // The reach is 1 + 0.4 = 1.4 around x = 3: 3.9 is 0.9 away and hits, 4.5 is 1.5 away and
    // misses. A radius scaled to 3 would wrongly turn the second case into a hit.
    for (const Case& c : cases) {
        Body a({sphere({1, 0, 0}, 1)});
        for (int i : {0, 5, 10}) a.node.world.m[i] = 3.0f;  // centre at x = 3, radius still 1
        Body b({sphere({0, 0, 0}, 0.4f)}, {c.otherX, 0, 0});
        expectBoth(a, b, c.hit, c.hit, std::to_string(c.otherX));
    }
}

// A three-sphere tree: only leaves decide, and only below an overlapping parent.
TEST(Collision, SphereTreeDescent) {
    struct Case {
        std::string name;
        float rootRadius;
        Vector3 probe;
        bool hit;
    } cases[] = {
        {"second leaf", 10, {5.5f, 0, 0}, true},
        {"first leaf", 10, {-5.5f, 0, 0}, true},
        {"root only", 10, {0, 0, 0}, false},
        {"outside", 10, {12, 0, 0}, false},
        {"leaf under a missed root", 1, {5.5f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Sphere 0 is the root, with spheres 1 and 2 as its leaves. A probe at the origin overlaps
        // the root but is 5 from both leaves, beyond the reach of 2. With a root radius of 1 the
        // probe at 5.5 misses the root, so the leaf it overlaps is not reached.
        Body tree({sphere({0, 0, 0}, c.rootRadius), sphere({-5, 0, 0}, 1), sphere({5, 0, 0}, 1)});
        Body probe({sphere({0, 0, 0}, 1)}, c.probe);
        expectBoth(tree, probe, c.hit, c.hit, c.name);

        // Both sides with children.
        Body other({sphere({0, 0, 0}, 1), sphere({0, 0, 0}, 1), sphere({0, 50, 0}, 1)}, c.probe);
        expectBoth(tree, other, c.hit, c.hit, c.name + " against a tree");
    }
}

// With n spheres only those whose two children both exist are inner ones.
TEST(Collision, LeavesFollowFromTheSphereCount) {
    // The children of sphere i sit at 2i + 1 and 2i + 2. With two spheres the root lacks child 2,
    // and with four spheres sphere 1 lacks child 4, so both count as leaves and their lone child
    // is ignored.
    struct Case {
        std::string name;
        std::vector<CollisionSphere> spheres;
        Vector3 probe;
        bool hit;
    } cases[] = {
        {"two spheres: the root is a leaf", {sphere({0, 0, 0}, 1), sphere({50, 0, 0}, 100)}, {0.5f, 0, 0}, true},
        {"two spheres: the second is never read", {sphere({0, 0, 0}, 1), sphere({50, 0, 0}, 100)}, {50, 0, 0}, false},
        {"four spheres: sphere 1 is a leaf",
         {sphere({0, 0, 0}, 100), sphere({-10, 0, 0}, 1), sphere({10, 0, 0}, 1), sphere({-10, 30, 0}, 1)},
         {-10, 0, 0},
         true},
        {"four spheres: sphere 3 is never read",
         {sphere({0, 0, 0}, 100), sphere({-10, 0, 0}, 1), sphere({10, 0, 0}, 1), sphere({-10, 30, 0}, 1)},
         {-10, 30, 0},
         false},
    };
    for (const Case& c : cases) {
        Body tree(c.spheres);
        Body probe({sphere({0, 0, 0}, 0.5f)}, c.probe);
        expectBoth(tree, probe, c.hit, c.hit, c.name);
    }
}

TEST(Collision, EmptySphereTreeNeverCollides) {
    Body empty({});
    Body other({sphere({0, 0, 0}, 5)});
    expectBoth(empty, other, false, false, "empty");
    // A missing tree must behave like an empty one, even though the sphere vector of this body is
    // filled.
    Body unset({sphere({0, 0, 0}, 5)});
    unset.node.collisionSpheres = nullptr;
    expectBoth(unset, other, false, false, "no tree");
}

// A shot's plain sphere against a mesh leaf: a corner of the triangle must lie inside the shot.
TEST(Collision, SphereAgainstATriangleLeaf) {
    struct Case {
        std::string name;
        Vector3 meshAt;
        Vector3 shotAt;
        float shotRadius;
        bool full;
    } cases[] = {
        {"corner inside", {0, 0, 0}, {1.2f, 0, 0}, 0.5f, true},
        {"over the face, no corner inside", {0, 0, 0}, {0.4f, 0.4f, 0}, 0.3f, false},
        {"corners follow the mesh transform", {10, 0, 0}, {11.2f, 0, 0}, 0.5f, true},
        {"corner exactly on the shot's surface", {0, 0, 0}, {1.5f, 0, 0}, 0.5f, false},
    };
    // The mesh sphere of radius 5 overlaps the shot in all cases, so the corners decide. A shot at
    // 1.2 is 0.2 from the corner at x = 1 and hits; over the face the nearest corner is about 0.57
    // away, outside the radius of 0.3.
    for (const Case& c : cases) {
        Body mesh({sphere({0, 0, 0}, 5)}, c.meshAt);
        mesh.spheres[0].triangle = mesh.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        Body shot({sphere({0, 0, 0}, c.shotRadius)}, c.shotAt);
        expectBoth(mesh, shot, true, c.full, c.name);
    }
}

TEST(Collision, TriangleLeavesMustCross) {
    struct Case {
        std::string name;
        Vector3 otherAt;
        bool full;
    } cases[] = {{"crossing", {0, 0, 0}, true}, {"spheres overlap, triangles apart", {0, 6, 0}, false}};
    for (const Case& c : cases) {
        Body flat({sphere({0, 0, 0}, 10)});
        flat.spheres[0].triangle = flat.addTriangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
        Body upright({sphere({0, 0, 0}, 10)}, c.otherAt);
        // This triangle stands in the plane x = 1 and cuts z = 0 at y = 1, inside the flat one.
        // Raised by 6 it cuts at y of about 5.7 to 7, past the flat triangle's edge at y = 3,
        // though the spheres still overlap.
        upright.spheres[0].triangle = upright.addTriangle({1, 1, -1}, {1, 1, 1}, {1, -3, 2});
        expectBoth(flat, upright, true, c.full, c.name);
    }
}

// T1 lies in the plane z = 0; each T2 is set against it. The distances are not normalised: T1's
// normal has length 16, so the epsilon reaches 1/16000 off its plane.
TEST(Collision, TriangleTriangleCases) {
    const Vector3 t1[3] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    struct Case {
        std::string name;
        Vector3 t2[3];
        bool hit;
    } cases[] = {
        {"crossing", {{1, 1, -1}, {1, 1, 1}, {1, -3, 2}}, true},
        {"crossing the plane beside the triangle", {{1, 11, -1}, {1, 11, 1}, {1, 7, 2}}, false},
        {"wholly above", {{1, 1, 1}, {1, 1, 3}, {2, 1, 2}}, false},
        {"coplanar and overlapping", {{1, 1, 0}, {3, 1, 0}, {1, 3, 0}}, false},
        {"a vertex on the plane, inside", {{1, 1, 0}, {1, 1, 2}, {2, 1, 2}}, false},
        {"a vertex within the epsilon below", {{1, 1, -0.00005f}, {1, 1, 2}, {2, 1, 2}}, false},
        {"a vertex just past the epsilon below", {{1, 1, -0.01f}, {1, 1, 2}, {2, 1, 2}}, true},
        {"through the face, x and y tied on the line", {{1.5f, 1, -2}, {2, 1.5f, 2}, {9.5f, 9, 2}}, true},
        {"a vertex of T1 on the plane of T2", {{1, 1, -2}, {1.5f, 1.5f, 2}, {9, 9, 2}}, false},
    };
    // Scaled by the normal's length, a depth of 0.00005 becomes 0.0008, below the epsilon of
    // 0.001, and counts as on the plane; 0.01 becomes 0.16 and counts as crossing. Touching and
    // coplanar triangles are no hit, and swapping the arguments must not change that.
    for (const Case& c : cases) {
        EXPECT_EQ(c.hit, Collision::trianglesIntersect(t1, c.t2)) << c.name;
        EXPECT_EQ(c.hit, Collision::trianglesIntersect(c.t2, t1)) << c.name << " (swapped)";
    }
}
