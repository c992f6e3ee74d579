/*
 * Steps through the cells of a square sprite sheet and draws the current one as a camera-facing
 * quad. setFrameCount fixes the grid, update picks the cell and its texture rectangle,
 * storePrevious and interpolate blend the colour between steps, and updateViewPosition works out
 * the eye-space centre that draw needs.
 */
#include "media/Sprite.h"

#include <GL/gl.h>

#include <cmath>

#include "media/RenderBucket.h"

Sprite::Sprite() { bucket = RenderBucket::Additive; }

void Sprite::setFrameCount(uint32_t n) {
    frameCount = n;
    // With no frames the whole texture is shown, and update returns early, so this rectangle
    // stays.
    if (n == 0) {
        uMin = vMin = 0.0f;
        uMax = vMax = 1.0f;
        return;
    }
    frameCountF = static_cast<float>(n);
    // The sheet is a square grid: 16 frames give side 4, 4 columns and a cell size of 0.25.
    const float side = std::sqrt(frameCountF);
    columns = static_cast<uint32_t>(side);
    cellSize = 1.0f / side;
    frame = 0;
    tick = 0;
}

void Sprite::update() {
    if (frameCount == 0) return;
    // A steps-per-frame of 0 (from a data file) counts as 1 rather than dividing by zero.
    const uint32_t period = stepsPerFrame < 1 ? 1 : stepsPerFrame;
    // With a period of 3, tick runs 1, 2, 0, so the frame advances on every third update.
    tick = (tick + 1) % period;
    if (tick == 0) {
        frame += 1;
        if (frame >= frameCount) {
            if (loop) frame = 0;
            else dead = 1;
        }
    }
    const uint32_t cols = columns < 1 ? 1 : columns;
    const uint32_t column = frame % cols, row = frame / cols;
    // With 4 columns, frame 6 is column 2, row 1: u from 0.5 to 0.75, v from 0.25 to 0.5.
    uMin = static_cast<float>(column) * cellSize;
    vMin = static_cast<float>(row) * cellSize;
    uMax = uMin + cellSize;
    vMax = vMin + cellSize;
}

void Sprite::storePrevious() {
    FacingNode::storePrevious();
    previousColour = colour;
}

void Sprite::interpolate(float t) {
    FacingNode::interpolate(t);
    renderColour = previousColour * (1.0f - t) + colour * t;
}

void Sprite::updateViewPosition(const Matrix4& view) { eyePosition = view.transform(renderWorldPosition); }

void Sprite::draw() {
    glColor4f(renderColour.x, renderColour.y, renderColour.z, 1.0f);
    // The centre is already in eye space, so under the identity matrix a quad in the x-y plane
    // faces the camera.
    glLoadIdentity();
    const float s = halfSize, x = eyePosition.x, y = eyePosition.y, z = eyePosition.z;
    glBegin(GL_QUADS);
    glTexCoord2f(uMin, vMin);
    glVertex3f(x - s, y - s, z);
    glTexCoord2f(uMax, vMin);
    glVertex3f(x + s, y - s, z);
    glTexCoord2f(uMax, vMax);
    glVertex3f(x + s, y + s, z);
    glTexCoord2f(uMin, vMax);
    glVertex3f(x - s, y + s, z);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}
