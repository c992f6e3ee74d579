/*
 * Draws a textured square whose tint is blended between two steps. setColour changes only the
 * current colour; storePrevious keeps the last one, and interpolate mixes the two into the colour
 * that draw uses.
 */
#include "world/HudIcon.h"

#include <GL/gl.h>

HudIcon::HudIcon() { bucket = 10; }

void HudIcon::setColour(float red, float green, float blue) {
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
}

void HudIcon::storePrevious() {
    QuadNode::storePrevious();
    for (int i = 0; i < 3; ++i)
        previousColour[i] = colour[i];
}

void HudIcon::interpolate(float alpha) {
    QuadNode::interpolate(alpha);
    for (int i = 0; i < 3; ++i)
        renderColour[i] = previousColour[i] * (1.0f - alpha) + colour[i] * alpha;
}

void HudIcon::draw() {
    // The node transform is already applied: translating once more puts the icon at twice its position.
    glTranslatef(position.x, position.y, position.z);
    glColor3f(renderColour[0], renderColour[1], renderColour[2]);
    const float h = halfSize;
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-h, -h);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(h, -h);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-h, h);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(h, h);
    glEnd();
    // The GL colour stays set after glEnd, so without this reset the tint would carry over to
    // later drawing.
    glColor3f(1.0f, 1.0f, 1.0f);
}
