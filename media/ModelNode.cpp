/*
 * Keeps a hidden node itself out of the render list but still passes collection on to Node.
 */
#include "media/ModelNode.h"

#include "media/Mesh.h"

void ModelNode::collect(RenderList& list) {
    if (!hidden) list.push_back(this);
    Node::collect(list);
}

void ModelNode::refreshMaterial() {
    if (mesh) material = &mesh->material;
}
