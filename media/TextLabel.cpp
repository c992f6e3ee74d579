/*
 * Draws a string as a run of font display lists, one per byte. setFont supplies the lists and
 * their texture; draw shifts the origin, turns the text into glyph codes and calls the lists.
 * formatNumber is a separate helper for number strings.
 */
#include "media/TextLabel.h"

#include <GL/gl.h>

#include <cstdio>

#include "media/Font.h"
#include "media/RenderBucket.h"

TextLabel::TextLabel() { bucket = RenderBucket::HudAdditive; }

TextLabel::TextLabel(const std::string& labelText) : text(labelText) { bucket = RenderBucket::HudAdditive; }

void TextLabel::setFont(Font* labelFont) {
    font = labelFont;
    texture0 = labelFont ? labelFont->texture : nullptr;
}

void TextLabel::toGlyphCodes(const std::string& in, std::string& out) {
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        out[i] = (c < 32 || c > 159) ? ' ' : in[i];
    }
}

void TextLabel::draw() {
    glColor3f(colour.x, colour.y, colour.z);
    if (font) {
        // Lists start at code 32, so with the lowered base code 65 calls list listBase + 33.
        glListBase(font->listBase - 32);
        const float length = static_cast<float>(text.size());
        // Centring counts every character as one advance: ten characters at advance 8 start 40
        // units to the left.
        if (centred) glTranslatef(-0.5f * length * font->advance, -0.5f * font->glyphHeight, 0.0f);
        else glTranslatef(0.0f, -0.5f * font->glyphHeight, 0.0f);
        toGlyphCodes(text, codes);
        if (!codes.empty()) glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.data());
        glListBase(0);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
}

std::string formatNumber(int n) {
    static char buffer[32];
    // Negative numbers fall through to the last branch, so -5000 is written without a comma.
    if (n >= 1000000) std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d", n / 1000000, (n % 1000000) / 1000, n % 1000);
    else if (n >= 1000) std::snprintf(buffer, sizeof buffer, "%d,%03d", n / 1000, n % 1000);
    else std::snprintf(buffer, sizeof buffer, "%d", n);
    // The caller gets a copy, so the next call can overwrite the static buffer.
    return std::string(buffer);
}
