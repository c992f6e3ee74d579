#pragma once
#include <cstdint>
#include <string>

#include "engine/Vector3.h"
#include "media/QuadNode.h"

class Font;

// A line of text in the 2D pass, drawn with the font's display lists in one call.
class TextLabel : public QuadNode {
public:
    TextLabel();
    explicit TextLabel(const std::string& text);
    void draw() override;
    // The font and its texture (unit 0), which the renderer binds before draw.
    void setFont(Font* labelFont);

    // Codes the font has no glyph for (below 32, above 159) become blanks.
    static void toGlyphCodes(const std::string& text, std::string& out);

    Font* font = nullptr;  // not owned
    std::string text;
    uint8_t centred = 0;
    Vector3 colour{1.0f, 1.0f, 1.0f};

private:
    std::string codes;  // kept between frames: no allocation per draw
};

// Thousands separated by commas: 1005 gives "1,005", 2003004 "2,003,004".
std::string formatNumber(int n);
