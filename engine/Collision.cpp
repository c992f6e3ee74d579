/*
 * Decides whether two nodes touch by descending their sphere trees together and, on request,
 * testing the triangles in the leaves. test works through a queue of sphere pairs: it drops a pair
 * that does not overlap and replaces one that does by pairs of children, until leavesMeet or the
 * overlap itself settles a pair of leaves. Centres and vertices pass through each node's world
 * transform before they are compared, so those transforms must be current.
 */
#include "engine/Collision.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace {
constexpr float kEpsilon = 0.001f;

// Turns a near-zero value into exactly 0, so straddles can test for a vertex on the plane by
// comparing with zero: 0.0005 becomes 0, 0.002 stays.
float snapped(float d) { return -kEpsilon < d && d < kEpsilon ? 0.0f : d; }

float component(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 crossOf(const Vector3& a, const Vector3& b) {
    Vector3 c;
    return c.cross(a, b);
}

// Sphere i of a tree of n has children exactly when both 2i + 1 and 2i + 2 exist.
bool hasChildren(uint32_t i, size_t n) { return 2 * static_cast<size_t>(i) + 2 < n; }

// The leaf's triangle in world space; false when the node's arrays cannot supply it.
bool worldTriangle(const Node& node, int32_t first, Vector3 (&out)[3]) {
    const std::vector<uint16_t>* indices = node.collisionIndices;
    const std::vector<Vector3>* vertices = node.collisionVertices;
    // Three indices are needed from first on: with 6 indices, first may be 3 but not 4.
    if (!indices || !vertices || first < 0 || static_cast<size_t>(first) + 2 >= indices->size()) return false;
    for (int k = 0; k < 3; ++k) {
        uint16_t index = (*indices)[static_cast<size_t>(first) + k];
        if (index >= vertices->size()) return false;
        out[k] = node.world.transform((*vertices)[index]);
    }
    return true;
}

// A triangle's vertices against a sphere already in world space.
bool triangleTouchesSphere(const Node& owner, int32_t first, const Vector3& centre, float radius) {
    Vector3 corners[3];
    if (!worldTriangle(owner, first, corners)) return false;
    for (const Vector3& corner : corners) {
        if ((corner - centre).lengthSquared() < radius * radius) return true;
    }
    return false;
}

// A leaf without a triangle stands for its whole sphere. Two such leaves meet at once, because
// test calls this only for overlapping spheres; a mixed pair compares the triangle's corners with
// the other sphere.
bool leavesMeet(const Node& a, const CollisionSphere& sa, const Vector3& ca, const Node& b,
                const CollisionSphere& sb, const Vector3& cb) {
    bool aHas = sa.triangle != -1;
    bool bHas = sb.triangle != -1;
    if (!aHas && !bHas) return true;
    if (aHas && !bHas) return triangleTouchesSphere(a, sa.triangle, cb, sb.radius);
    if (!aHas) return triangleTouchesSphere(b, sb.triangle, ca, sa.radius);
    Vector3 ta[3];
    Vector3 tb[3];
    if (!worldTriangle(a, sa.triangle, ta) || !worldTriangle(b, sb.triangle, tb)) return false;
    return Collision::trianglesIntersect(ta, tb);
}

// Distances of three vertices to a plane, snapped; false when they rule out a crossing.
bool straddles(const Vector3 (&tri)[3], const Vector3& normal, float offset, float (&d)[3]) {
    for (int k = 0; k < 3; ++k) d[k] = snapped(normal.dot(tri[k]) + offset);
    float d01 = d[0] * d[1];
    float d02 = d[0] * d[2];
    // Both products positive means that all three vertices lie on one side of the plane.
    if (d01 > 0.0f && d02 > 0.0f) return false;
    return d01 != 0.0f && d02 != 0.0f;
}

// The interval a triangle cuts on the line of intersection, in increasing order.
std::pair<float, float> interval(const Vector3 (&tri)[3], const float (&d)[3], int axis) {
    int alone, o1, o2;
    // Finds the vertex that is alone on its side of the plane; the two edges leaving it are the
    // ones that cross. straddles must have succeeded before, so no distance is 0 and the last
    // branch needs no test.
    if (d[0] * d[1] > 0.0f) {
        alone = 2, o1 = 0, o2 = 1;
    } else if (d[0] * d[2] > 0.0f) {
        alone = 1, o1 = 0, o2 = 2;
    } else {
        alone = 0, o1 = 1, o2 = 2;
    }
    float pa = component(tri[alone], axis);
    float p1 = component(tri[o1], axis);
    float p2 = component(tri[o2], axis);
    // Interpolates along each crossing edge to the point where the distance is 0. The divisor
    // cannot be 0, since its two distances have opposite signs. For d = {1, 1, -1} and coordinates
    // 0, 4, 8, vertex 2 is alone and the results are 4 and 6.
    float e1 = pa + (p1 - pa) * d[alone] / (d[alone] - d[o1]);
    float e2 = pa + (p2 - pa) * d[alone] / (d[alone] - d[o2]);
    return e1 <= e2 ? std::make_pair(e1, e2) : std::make_pair(e2, e1);
}
}  // namespace

// Each triangle must first straddle the other's plane. Both then cut the line where the two planes
// meet, and they cross when their intervals on that line overlap; intervals that share just an end
// count as overlapping. One coordinate is enough to compare them, as it orders the points of the
// line alike for both.
bool Collision::trianglesIntersect(const Vector3 (&u)[3], const Vector3 (&v)[3]) {
    Vector3 n2 = crossOf(v[1] - v[0], v[2] - v[0]);
    float d2 = -n2.dot(v[0]);
    float du[3];
    if (!straddles(u, n2, d2, du)) return false;

    Vector3 n1 = crossOf(u[1] - u[0], u[2] - u[0]);
    float d1 = -n1.dot(u[0]);
    float dv[3];
    if (!straddles(v, n1, d1, dv)) return false;

    // Project on the axis the intersection line runs most along; a later axis wins a tie.
    Vector3 line = crossOf(n1, n2);
    int axis = 0;
    float largest = std::fabs(line.x);
    if (std::fabs(line.y) >= largest) {
        largest = std::fabs(line.y);
        axis = 1;
    }
    if (std::fabs(line.z) >= largest) axis = 2;

    std::pair<float, float> i1 = interval(u, du, axis);
    std::pair<float, float> i2 = interval(v, dv, axis);
    return i1.first <= i2.second && i2.first <= i1.second;
}

bool Collision::test(const Node& a, const Node& b, bool triangles) {
    if (!a.collidable || !b.collidable) return false;
    if (!a.collisionSpheres || !b.collisionSpheres) return false;
    const std::vector<CollisionSphere>& sa = *a.collisionSpheres;
    const std::vector<CollisionSphere>& sb = *b.collisionSpheres;
    if (sa.empty() || sb.empty()) return false;

    // One queue of pairs, kept between calls so the test allocates only while it first grows.
    static std::vector<std::pair<uint32_t, uint32_t>> queue;
    queue.clear();
    queue.emplace_back(0u, 0u);
    for (size_t head = 0; head < queue.size(); ++head) {
        // The indices are copied out because emplace_back below may move the queue's storage.
        uint32_t i = queue[head].first;
        uint32_t j = queue[head].second;
        const CollisionSphere& si = sa[i];
        const CollisionSphere& sj = sb[j];
        Vector3 ci = a.world.transform(si.centre);
        Vector3 cj = b.world.transform(sj.centre);
        float reach = si.radius + sj.radius;
        // Spheres that exactly touch do not overlap, and the negated test also drops a pair whose
        // distance is NaN. Dropping a pair drops everything below it, so a sphere has to enclose
        // its children's contents.
        if (!((ci - cj).lengthSquared() < reach * reach)) continue;
        bool iInner = hasChildren(i, sa.size());
        bool jInner = hasChildren(j, sb.size());
        // Splits whichever sphere still has children, and pairs a leaf with both children of the
        // other side. With 3 spheres in a and 1 in b, the pair (0, 0) becomes (1, 0) and (2, 0).
        if (iInner && jInner) {
            queue.emplace_back(2 * i + 1, 2 * j + 1);
            queue.emplace_back(2 * i + 2, 2 * j + 1);
            queue.emplace_back(2 * i + 1, 2 * j + 2);
            queue.emplace_back(2 * i + 2, 2 * j + 2);
        } else if (iInner) {
            queue.emplace_back(2 * i + 1, j);
            queue.emplace_back(2 * i + 2, j);
        } else if (jInner) {
            queue.emplace_back(i, 2 * j + 1);
            queue.emplace_back(i, 2 * j + 2);
        } else if (!triangles || leavesMeet(a, si, ci, b, sj, cj)) {
            return true;
        }
    }
    return false;
}
