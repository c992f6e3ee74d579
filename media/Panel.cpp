/*
 * Draws a window as a central quad with eight border pieces around it, held as child nodes. layout
 * places the pieces from the current width and height, so it must run again after either changes.
 * update fetches the textures once, using texture0 as the sign that this is done.
 */
#include "media/Panel.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

#include <GL/gl.h>

Panel::Panel()
{
    bucket = RenderBucket::HudBlend;
    for (PanelPiece& piece : pieces)
        addChild(&piece);
}

void Panel::layout()
{
    const float w = width, h = height, b = kBorder;
    // Negative sizes make a piece grow left or down from its anchor: the second entry starts at
    // the bottom edge and extends b below it. The order is two horizontal edges, two vertical
    // edges, four corners, and update picks textures by the same index ranges.
    const struct {
        float x, y, w, h;
    } places[PieceCount] = {
        {0.0f, h, w, b}, {0.0f, 0.0f, w, -b}, {0.0f, 0.0f, -b, h}, {w, 0.0f, b, h},
        {0.0f, h, -b, b}, {w, h, b, b}, {0.0f, 0.0f, -b, -b}, {w, 0.0f, b, -b},
    };
    for (int i = 0; i < PieceCount; ++i) {
        // Current and previous, so the pieces do not slide in on the next frame.
        pieces[i].position.set(places[i].x, places[i].y, 0.0f);
        pieces[i].previousPosition = pieces[i].position;
        pieces[i].width = places[i].w;
        pieces[i].height = places[i].h;
    }
}

void Panel::update()
{
    if (texture0)
        return;
    for (PanelPiece& piece : pieces)
        piece.bucket = RenderBucket::HudBlend;
    // Menu logic tests run without a texture manager.
    if (!gTextureManager)
        return;
    texture0 = gTextureManager->getTexture("black.tga");
    Texture* edgeH = gTextureManager->getTexture("panel_down.tex");
    Texture* edgeV = gTextureManager->getTexture("panel_left.tex");
    Texture* corner = gTextureManager->getTexture("panel_corner.tex");
    for (int i = 0; i < PieceCount; ++i)
        pieces[i].texture0 = i < 2 ? edgeH : i < 4 ? edgeV : corner;
}

void Panel::moveBy(float dx, float dy)
{
    // The pieces keep their own positions, which are relative to the panel, so only the panel
    // moves.
    position.x += dx;
    position.y += dy;
    // Not interpolated: the window jumps.
    previousPosition = position;
}

// The texture runs from the origin towards (w, h), so a negative size mirrors the image as well as
// the quad.
void Panel::drawQuad(float w, float h)
{
    glBegin(GL_QUADS);
    glTexCoord2s(0, 0);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2s(1, 0);
    glVertex2f(w, 0.0f);
    glTexCoord2s(1, 1);
    glVertex2f(w, h);
    glTexCoord2s(0, 1);
    glVertex2f(0.0f, h);
    glEnd();
}

void Panel::draw() { drawQuad(width, height); }
