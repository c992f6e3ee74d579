#pragma once
#include <cstdint>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Vector3.h"

class RenderNode;

// The drawables collected from the scene, in collection order; the renderer draws from it.
using RenderList = std::vector<RenderNode*>;

// A scene-graph node: a local transform, the world transform of the current step, the previous
// step's copies and the transform interpolated between them for drawing. A node does not own its
// children, nor its collision data.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;

    // A plain node is never drawn itself; it only collects its children.
    virtual void collect(RenderList& list);
    virtual void storePrevious();
    // The per-step hook that updateWorld calls.
    virtual void update();
    virtual void interpolate(float alpha);
    // Unlinks dead children (without deleting them); the others purge their own.
    virtual void purgeDead();
    // Sphere trees, then the triangles of overlapping leaves.
    virtual bool collide(const Node& other) const;
    // Sphere trees only, down to the leaves.
    virtual bool collideSpheres(const Node& other) const;

    // update, then the world transform, then the children's updateWorld.
    void updateWorld();
    // This node's world transform alone, from its parent's current world.
    void updateTransform();

    // Makes the child's parent this node and appends it.
    void addChild(Node* child);

    Node* parent = nullptr;
    std::vector<Node*> children;
    uint8_t ignoreParentRotation = 0;
    uint8_t dead = 0;

    Matrix3 previousRotation;
    Vector3 previousPosition;
    Vector3 previousWorldPosition;
    Matrix4 previousWorld;

    Matrix3 rotation;
    Vector3 position;
    Vector3 worldPosition;
    Matrix4 world;

    Matrix3 renderRotation;
    Vector3 renderPosition;
    Vector3 renderWorldPosition;
    Matrix4 renderMatrix;

    uint8_t collidable = 0;
    const std::vector<CollisionSphere>* collisionSpheres = nullptr;
    const std::vector<uint16_t>* collisionIndices = nullptr;
    const std::vector<Vector3>* collisionVertices = nullptr;
};
