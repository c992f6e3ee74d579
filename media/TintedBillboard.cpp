/*
 * Blends a billboard's colour and half sizes between two steps. storePrevious must run before a
 * step changes them; a half width going from 1.0 to 1.8 is drawn as 1.4 at t = 0.5.
 */
#include "media/TintedBillboard.h"

#include <GL/gl.h>

void TintedBillboard::storePrevious() {
    Billboard::storePrevious();
    previousColour = colour;
    previousSize[0] = halfWidth;
    previousSize[1] = halfHeight;
}

void TintedBillboard::interpolate(float t) {
    Billboard::interpolate(t);
    renderColour = previousColour * (1.0f - t) + colour * t;
    renderSize[0] = previousSize[0] * (1.0f - t) + halfWidth * t;
    renderSize[1] = previousSize[1] * (1.0f - t) + halfHeight * t;
}

void TintedBillboard::draw() {
    glColor3f(renderColour.x, renderColour.y, renderColour.z);
    drawQuad(renderSize[0], renderSize[1]);
    // White is restored so the tint does not carry over to later drawing.
    glColor3f(1.0f, 1.0f, 1.0f);
}
