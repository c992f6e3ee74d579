/*
 * Spins one ray about its own x axis each step and draws it as a textured strip.
 * updateViewPosition must fill eyeMatrix before draw loads it.
 */
#include "player/SmartBombRay.h"

#include <GL/gl.h>

SmartBombRay::SmartBombRay()
{
    bucket = 5;
}

void SmartBombRay::update()
{
    rotation.rotateX(spin);
}

void SmartBombRay::updateViewPosition(const Matrix4& view)
{
    // Eye space = view x the interpolated render matrix; the bottom row stays (0, 0, 0, 1).
    for (int column = 0; column < 4; ++column) {
        // Matrices are stored by column, with an element at column * 4 + row, which is the layout
        // glLoadMatrixf expects.
        for (int row = 0; row < 3; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += view.m[k * 4 + row] * renderMatrix.m[column * 4 + k];
            eyeMatrix.m[column * 4 + row] = sum;
        }
    }
    eyeMatrix.m[3] = 0.0f;
    eyeMatrix.m[7] = 0.0f;
    eyeMatrix.m[11] = 0.0f;
    eyeMatrix.m[15] = 1.0f;
}

void SmartBombRay::draw()
{
    // The strip turns both faces to the viewer as it spins, and culling could hide one of them.
    glDisable(GL_CULL_FACE);
    glLoadMatrixf(eyeMatrix.m);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(0.0f, -halfWidth, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(0.0f, halfWidth, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(0.0f, halfWidth, length);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(0.0f, -halfWidth, length);
    glEnd();
}
