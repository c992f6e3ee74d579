// Text rendering through FreeType: the game font and the words on logos and tokens.
#pragma once

#include "krailgen/Image.h"

namespace gen {

// Draws text with its baseline starting at (x, y) in image pixels (y up); returns the advance.
// xScale condenses the glyphs; the coverage is blended in the colour.
float drawText(Image& img, const std::string& text, float x, float y, float pixelSize, Rgb colour,
               float xScale = 1.0f, float alpha = 1.0f);
float textWidth(const std::string& text, float pixelSize, float xScale = 1.0f);
// The 16 x 8 glyph grid of codes 32..159, white on black, 32-pixel cells.
Image buildFontGrid(int cell);

}  // namespace gen
