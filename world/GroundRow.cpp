#include "world/GroundRow.h"

#include <GL/gl.h>

GroundRow::GroundRow() {
    bucket = 2;
    castsShadow = 0;
}

float GroundRow::firstVertexX() const {
    return indices.empty() || !positions ? 0.0f : (*positions)[indices[0]].x;
}

void GroundRow::update() {
    // Left the screen: the ground brings the row back in at the right later.
    if (firstVertexX() + position.x < -110.0f)
        dead = 1;
}

void GroundRow::draw() {
    if (indices.empty())
        return;
    glVertexPointer(3, GL_FLOAT, sizeof(Vector3), positions->data());
    glNormalPointer(GL_SHORT, 0, normals->data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords->data());
    glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}
