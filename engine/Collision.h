#pragma once
#include "engine/Vector3.h"

class Node;

// The collision tests behind Node::collide and Node::collideSpheres.
class Collision {
public:
    // Descends both sphere trees breadth-first, pair by pair, on the nodes' current world
    // transforms. Without `triangles` the first overlapping pair of leaves decides; with it, the
    // leaves' triangles must meet too. False unless both nodes are collidable.
    static bool test(const Node& a, const Node& b, bool triangles);

    // Two world-space triangles cross. Distances to the other plane under 0.001 count as 0, and a
    // vertex on the other plane (coplanar triangles included) is no hit.
    static bool trianglesIntersect(const Vector3 (&u)[3], const Vector3 (&v)[3]);
};
