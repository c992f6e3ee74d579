/*
 * Loads the box as the projection, then restores modelview mode, which later matrix calls expect.
 */
#include "media/OrthoCamera.h"

#include <GL/gl.h>

void OrthoCamera::setProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}
