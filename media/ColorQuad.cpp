/*
 * Draws a rectangle whose colour is blended between two steps. storePrevious must run before a
 * step changes the colour, or there is nothing to blend from.
 */
#include "media/ColorQuad.h"

#include <GL/gl.h>

#include "media/RenderBucket.h"
#include "media/ScreenQuad.h"

ColorQuad::ColorQuad() { bucket = RenderBucket::Background; }

void ColorQuad::storePrevious() {
    RenderNode::storePrevious();
    for (int i = 0; i < 4; ++i) previousColour[i] = colour[i];
}

void ColorQuad::interpolate(float t) {
    RenderNode::interpolate(t);
    // Going from 1 to 0, a t of 0.25 gives 0.75.
    for (int i = 0; i < 4; ++i) renderColour[i] = previousColour[i] * (1.0f - t) + colour[i] * t;
}

void ColorQuad::draw() {
    glColor4fv(renderColour);
    ScreenQuad::drawRectangle(left, right, bottom, top);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
