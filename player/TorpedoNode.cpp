/*
 * Steers a node towards its target, records its path and draws it as a tail of squares. The data
 * passes through three arrays: update fills history, interpolate blends it for the frame,
 * updateViewPosition turns the blend into eye space and draw reads that. The calls must come in
 * this order, or the tail shows stale points.
 */
#include "player/TorpedoNode.h"

#include <GL/gl.h>

TorpedoNode::TorpedoNode()
{
    bucket = 5;
}

void TorpedoNode::update()
{
    // Without a target the node is not moved here, but the tail still gets its four points.
    if (target) {
        Vector3 d = target->worldPosition - worldPosition;
        if (!d.isZero())
            d.normalize();
        // With the default values each step keeps 90% of the velocity and adds 0.15 towards the
        // target, so on a straight run the speed settles at 1.5.
        velocity = velocity * inertia + d * ((1.0f - inertia) * steerSpeed);
        position += velocity;
    }
    // Four new points a step, spread along the move from the previous position.
    for (int i = 0; i < kHistory - 4; ++i)
        history[i] = history[i + 4];
    const Vector3& from = previousPosition;
    history[kHistory - 4] = from * 0.75f + position * 0.25f;
    history[kHistory - 3] = (from + position) * 0.5f;
    history[kHistory - 2] = from * 0.25f + position * 0.75f;
    history[kHistory - 1] = position;
}

void TorpedoNode::interpolate(float t)
{
    RenderNode::interpolate(t);
    // After the shift by four, history[i] is what history[i + 4] held a step ago, so each tail
    // slot glides from its old point to its new one. This fills slots 0 to 24, the ones that are
    // drawn.
    for (int i = 0; i < kHistory - 1 - 4; ++i)
        interpolated[i] = history[i + 4] * t + history[i] * (1.0f - t);
}

void TorpedoNode::updateViewPosition(const Matrix4& view)
{
    for (int i = 0; i < kHistory - 1; ++i)
        eyePoints[i] = view.transform(interpolated[i]);
}

void TorpedoNode::draw()
{
    // The points are already in eye space, so no further transform may apply.
    glLoadIdentity();
    glBegin(GL_QUADS);
    float c = 0.0f;
    for (int i = 0; i < kDrawn; ++i) {
        const Vector3& e = eyePoints[i];
        glColor3f(c, c, c);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(e.x - size, e.y - size, e.z);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(e.x + size, e.y - size, e.z);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(e.x + size, e.y + size, e.z);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(e.x - size, e.y + size, e.z);
        c += 1.0f / kDrawn;
    }
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}
