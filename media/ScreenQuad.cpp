/*
 * Draws one textured quad for the background bucket, corners in virtual-screen units, with texture
 * coordinates going counter-clockwise from 0, 0 at the lower left.
 */
#include "media/ScreenQuad.h"

#include <GL/gl.h>

#include "media/RenderBucket.h"

ScreenQuad::ScreenQuad() { bucket = RenderBucket::Background; }

void ScreenQuad::drawRectangle(float left, float right, float bottom, float top) {
    glBegin(GL_QUADS);
    glTexCoord2i(0, 0);
    glVertex2f(left, bottom);
    glTexCoord2i(1, 0);
    glVertex2f(right, bottom);
    glTexCoord2i(1, 1);
    glVertex2f(right, top);
    glTexCoord2i(0, 1);
    glVertex2f(left, top);
    glEnd();
}

void ScreenQuad::draw() { drawRectangle(left, right, bottom, top); }
