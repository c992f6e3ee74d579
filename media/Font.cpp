/*
 * Compiles one display list per glyph, each drawing a textured quad and then stepping right.
 * reserveLists must run before build, which records into the reserved block from listBase on.
 */
#include "media/Font.h"

#include <GL/gl.h>

#include "engine/Globals.h"
#include "media/Texture.h"
#include "media/TextureManager.h"

void Font::reserveLists() { listBase = glGenLists(256); }

void Font::build(const std::string& textureName) {
    texture = gTextureManager->getTexture(textureName);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    for (int i = 0; i < 128; ++i) {
        const float u = static_cast<float>(i % 16) * 0.0625f;
        // This is the cell's bottom edge, with row 0 at the top of the texture: glyph 33 is column
        // 1, row 2, so u = 0.0625 and v = 1 - 3 * 0.125 = 0.625.
        const float v = 1.0f - static_cast<float>(i / 16 + 1) * 0.125f;
        glNewList(listBase + i, GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(u, v);
        glVertex2f(0.0f, 0.0f);
        glTexCoord2f(u + 0.0625f, v);
        glVertex2f(glyphWidth, 0.0f);
        glTexCoord2f(u + 0.0625f, v + 0.125f);
        glVertex2f(glyphWidth, glyphHeight);
        glTexCoord2f(u, v + 0.125f);
        glVertex2f(0.0f, glyphHeight);
        glEnd();
        // The step is recorded in the list, so calling lists in a row lays out a line of text.
        glTranslatef(advance, 0.0f, 0.0f);
        glEndList();
    }
}
