/*
 * Works out a button's look and click area in update, then paints it in draw with its lower left
 * corner at the local origin. Blinking takes priority over the focus when the shade is chosen.
 */
#include "media/Button.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

#include <GL/gl.h>

Button::Button()
{
    bucket = RenderBucket::HudAdditive;
    label.centred = 1;
    label.bucket = RenderBucket::HudAdditive;
    addChild(&label);
}

void Button::update()
{
    // Menu logic tests run without a texture manager.
    if (gTextureManager)
        texture0 = gTextureManager->getTexture("button.tga");
    uint8_t shade;
    if (blinkCounter >= 1) {
        // Shades change every five counts: from 10 the button is bright for one step, dim for five
        // (9 to 5) and bright for four, then follows the focus again.
        shade = (blinkCounter / 5) % 2 == 0 ? kBright : kDim;
        blinkCounter -= 1;
    } else {
        shade = selected ? kBright : kDim;
    }
    colour[0] = colour[1] = colour[2] = shade;
    // The world position is the previous step's: the node's transform is rebuilt after update.
    hitLeft = worldPosition.x;
    hitBottom = worldPosition.y;
    hitRight = worldPosition.x + width;
    hitTop = worldPosition.y + height;
    label.position.set(width / 2.0f, height / 2.0f, 0.0f);
}

void Button::draw()
{
    glColor3ub(colour[0], colour[1], colour[2]);
    glBegin(GL_QUADS);
    glTexCoord2i(0, 0);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2i(1, 0);
    glVertex2f(width, 0.0f);
    glTexCoord2i(1, 1);
    glVertex2f(width, height);
    glTexCoord2i(0, 1);
    glVertex2f(0.0f, height);
    glEnd();
    // The current colour persists in OpenGL, so white is restored to avoid tinting later drawing.
    glColor3ub(255, 255, 255);
}
