/*
 * Sends a light's colours and direction to one of OpenGL's fixed light slots; enabling the slot is
 * left to the caller.
 */
#include "media/Light.h"

#include <GL/gl.h>

#include "media/RenderBucket.h"

Light::Light() {
    bucket = RenderBucket::Light;
    castsShadow = 0;
}

void Light::applyColours(int index) {
    const GLenum light = GL_LIGHT0 + index;
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_SPECULAR, specular);
    // A fourth component of 0 makes the light directional. OpenGL transforms the vector by the
    // current modelview matrix, so the view must be loaded first.
    const GLfloat direction[4] = {renderRotation.col2.x, renderRotation.col2.y, renderRotation.col2.z, 0.0f};
    glLightfv(light, GL_POSITION, direction);
}
