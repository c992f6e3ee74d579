/*
 * Draws a bar whose length glides between steps: storePrevious keeps the last value, interpolate
 * blends it with the current one into renderValue, and draw caps that at maximum before drawing.
 */
#include "world/HudGauge.h"

#include <GL/gl.h>

HudGauge::HudGauge() { bucket = 10; }

void HudGauge::storePrevious() {
    QuadNode::storePrevious();
    previousValue = value;
}

void HudGauge::interpolate(float alpha) {
    QuadNode::interpolate(alpha);
    renderValue = (1.0f - alpha) * previousValue + alpha * value;
}

void HudGauge::draw() {
    const float m = maximum;
    if (renderValue > m)
        renderValue = m;
    const float v = renderValue;
    // A maximum of zero gives a fraction of 0 in place of a division by zero.
    const float f = m > 0.0f ? v / m : 0.0f;
    const float top = 0.45f;
    glBegin(GL_QUADS);
    glColor3f(0.6f, 0.0f, 0.0f);
    glVertex2f(0.0f, 0.0f);
    glColor3f(0.6f * (1.0f - f), 0.5f * f, 0.0f);
    glVertex2f(2.0f * v, 0.0f);
    glVertex2f(2.0f * v, top);
    glColor3f(0.6f, 0.0f, 0.0f);
    glVertex2f(0.0f, top);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(2.0f * m, 0.0f);
    glVertex2f(2.0f * m, top);
    glVertex2f(0.0f, top);
    glEnd();
    glBegin(GL_LINES);
    // One value unit is 2 wide, so a maximum of 5 puts ticks at 2, 4, 6 and 8, none on the frame.
    for (float x = 2.0f; x < 2.0f * m; x += 2.0f) {
        if (x < 2.0f * v)
            glColor3f(0.2f, 0.2f, 0.2f);
        else
            glColor3f(0.6f, 0.6f, 0.6f);
        glVertex2f(x, 0.0f);
        glVertex2f(x, top);
    }
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}
