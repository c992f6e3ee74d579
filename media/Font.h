#pragma once
#include <cstdint>
#include <string>

class Texture;

// The one bitmap font: a 16 x 8 grid of glyphs (codes 32-159) compiled into display lists.
class Font {
public:
    // Gets the texture and compiles the 128 glyph lists at listBase (reserved by the caller).
    void build(const std::string& textureName);
    // Reserves a block of 256 display lists into listBase.
    void reserveLists();

    std::string name;
    uint32_t listBase = 0;
    float glyphWidth = 1.0f;
    float glyphHeight = 1.0f;
    float advance = 0.5f;
    Texture* texture = nullptr;  // owned by the texture manager
};
