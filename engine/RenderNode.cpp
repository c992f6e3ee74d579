/*
 * Extends the node passes with list collection and opacity.
 */
#include "engine/RenderNode.h"

RenderNode::RenderNode() = default;

void RenderNode::collect(RenderList& list) {
    // A node enters the list before its children.
    list.push_back(this);
    Node::collect(list);
}

void RenderNode::storePrevious() {
    Node::storePrevious();
    previousAlpha = alpha;
}

void RenderNode::interpolate(float t) {
    Node::interpolate(t);
    // An opacity falling from 1 to 0 shows as 0.75 at t = 0.25.
    renderAlpha = (1.0f - t) * previousAlpha + t * alpha;
}
