/*
 * Copies the mouse position into the node and draws the pointer as a square from there; without a
 * mouse object the position stays as it was.
 */
#include "media/MouseCursor.h"

#include "engine/Globals.h"
#include "engine/Mouse.h"
#include "media/RenderBucket.h"

#include <GL/gl.h>

MouseCursor::MouseCursor() { bucket = RenderBucket::HudOverlay; }

void MouseCursor::update()
{
    if (gMouse)
        position.set(gMouse->x, gMouse->y, 0.0f);
}

void MouseCursor::draw()
{
    if (!visible)
        return;
    // The origin is the top-left corner, so the square spans 0 to size across and -size to 0 in
    // height.
    glBegin(GL_QUADS);
    glTexCoord2s(0, 0);
    glVertex2f(0.0f, -size);
    glTexCoord2s(1, 0);
    glVertex2f(size, -size);
    glTexCoord2s(1, 1);
    glVertex2f(size, 0.0f);
    glTexCoord2s(0, 1);
    glVertex2f(0.0f, 0.0f);
    glEnd();
}
