/*
 * Walks the scene tree for each phase of a frame. storePrevious must run before updateWorld
 * changes the current transforms; interpolate then blends the two steps into the render
 * transforms. Both transform passes finish a node before its children, because a child reads its
 * parent's finished matrix.
 */
#include "engine/Node.h"

#include <cstddef>

#include "engine/Collision.h"

Node::Node() = default;

Node::~Node() = default;

void Node::collect(RenderList& list) {
    // Indexed walks: an update hook may append children while its parent walks them.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->collect(list);
}

void Node::storePrevious() {
    previousRotation = rotation;
    previousPosition = position;
    previousWorldPosition = worldPosition;
    previousWorld = world;
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->storePrevious();
}

void Node::update() {}

void Node::interpolate(float alpha) {
    renderRotation.interpolate(previousRotation, rotation, alpha);
    float keep = 1.0f - alpha;
    // Positions blend linearly: from 0 to 8 at alpha 0.25 gives 2.
    renderPosition.set(keep * previousPosition.x + alpha * position.x, keep * previousPosition.y + alpha * position.y,
                       keep * previousPosition.z + alpha * position.z);
    if (parent) {
        renderWorldPosition = parent->renderMatrix.transform(renderPosition);
        // The flag frees only the orientation; the position above still swings around with the
        // parent.
        Matrix3 orientation =
            ignoreParentRotation ? renderRotation : parent->renderMatrix.multiplyRotation(renderRotation);
        renderMatrix.set(orientation, renderWorldPosition);
    } else {
        renderWorldPosition = renderPosition;
        renderMatrix.set(renderRotation, renderWorldPosition);
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->interpolate(alpha);
}

void Node::purgeDead() {
    // One pass that keeps the survivors' order and allocates nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        // A dead child is dropped with its whole subtree, which is not purged itself. Its parent
        // pointer stays set.
        if (child->dead) continue;
        child->purgeDead();
        children[kept++] = child;
    }
    // Shrinks the list to the survivors already moved to the front.
    children.resize(kept);
}

bool Node::collide(const Node& other) const { return Collision::test(*this, other, true); }

bool Node::collideSpheres(const Node& other) const { return Collision::test(*this, other, false); }

void Node::updateWorld() {
    // The hook runs first so that its changes to position and rotation reach this step's world
    // matrix. Children it appends are updated in the same pass.
    update();
    updateTransform();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->updateWorld();
}

void Node::updateTransform() {
    if (parent) {
        // The parent's world must already be current, as the top-down order of updateWorld
        // ensures.
        worldPosition = parent->world.transform(position);
        Matrix3 orientation = ignoreParentRotation ? rotation : parent->world.multiplyRotation(rotation);
        world.set(orientation, worldPosition);
    } else {
        worldPosition = position;
        world.set(rotation, worldPosition);
    }
}

void Node::addChild(Node* child) {
    // The child must not be null, and it is not removed from an earlier parent's list.
    child->parent = this;
    children.push_back(child);
}
