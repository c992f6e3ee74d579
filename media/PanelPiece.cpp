/*
 * Draws a border piece as one textured quad among the opaque HUD drawables.
 */
#include "media/PanelPiece.h"

#include "media/Panel.h"
#include "media/RenderBucket.h"

PanelPiece::PanelPiece() { bucket = RenderBucket::HudOpaque; }

void PanelPiece::draw() { Panel::drawQuad(width, height); }
