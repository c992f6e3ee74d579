/*
 * Loads the camera's perspective, then reselects the modelview matrix for the transforms that
 * follow.
 */
#include "media/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

void Camera::setProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, aspect, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}
