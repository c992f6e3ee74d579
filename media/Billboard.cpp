/*
 * Keeps a quad facing the camera by moving only its centre into eye space. updateViewPosition must
 * run before drawing, which reads the stored eye position.
 */
#include "media/Billboard.h"

#include <GL/gl.h>

void Billboard::updateViewPosition(const Matrix4& view) { eyePosition = view.transform(renderWorldPosition); }

void Billboard::drawQuad(float w, float h) {
    const Matrix4 placed(renderRotation, eyePosition);
    // Replaces the whole matrix, so the camera's rotation never reaches the quad.
    glLoadMatrixf(placed.m);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2s(0, 0);
    glVertex2f(-w, -h);
    glTexCoord2s(1, 0);
    glVertex2f(w, -h);
    glTexCoord2s(0, 1);
    glVertex2f(-w, h);
    glTexCoord2s(1, 1);
    glVertex2f(w, h);
    glEnd();
}

void Billboard::draw() { drawQuad(halfWidth, halfHeight); }
