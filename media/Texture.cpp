/*
 * Turns a decoded image into an OpenGL texture and owns its name. The constructor and reload both
 * go through upload, which settles the quality level, brings the pixels into a usable format,
 * sends them by one of two paths and sets filters and wrapping. upload may convert the caller's
 * image in place, and it writes the globals textureQuality and anisotropyLevel. A current GL
 * context is needed throughout.
 */
#include "media/Texture.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <vector>

#include "media/Image.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"

int32_t anisotropyLevel = 0;

Texture::Texture(Image& image, const TextureParams& textureParams) {
    upload(image, textureParams);
    params = textureParams;
}

Texture::~Texture() { deleteName(); }

void Texture::reload(Image& image) {
    deleteName();
    upload(image, params);
}

void Texture::deleteName() {
    // Zero means no texture, so a second call does nothing, and reload works after the name has
    // been dropped.
    if (name != 0) {
        GLuint glName = name;
        glDeleteTextures(1, &glName);
        name = 0;
    }
}

void Texture::upload(Image& image, const TextureParams& p) {
    // The lowered value is written back to the global, so later readers see it too.
    if (textureQuality > maxTextureQuality) textureQuality = maxTextureQuality;
    if (textureQuality == 2) anisotropyLevel = static_cast<int32_t>(mediumAnisotropy);
    else if (textureQuality == 3) anisotropyLevel = static_cast<int32_t>(maxAnisotropy);

    GLuint glName = 0;
    glGenTextures(1, &glName);
    name = glName;

    // This runs before the alpha step, which keeps the byte order, so GL_BGR and GL_BGRA are not
    // used below without version13.
    if (!glSupport.version13) {
        if (image.format == Image::BGR) image.convert(Image::RGB);
        else if (image.format == Image::BGRA) image.convert(Image::RGBA);
    }
    if (p.alpha) {
        if (image.format == Image::RGB) image.convert(Image::RGBA);
        else if (image.format == Image::BGR) image.convert(Image::BGRA);
    }
    GLenum format = GL_RGB;
    switch (image.format) {
        case Image::RGB: format = GL_RGB; break;
        case Image::BGR: format = GL_BGR; break;
        case Image::RGBA: format = GL_RGBA; break;
        case Image::BGRA: format = GL_BGRA; break;
    }
    const GLint components = Image::hasAlpha(image.format) ? 4 : 3;
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed: 5 pixels of 3 bytes make 15 bytes, which the default alignment of 4
    // would read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // Quality 0 or forceBilinear picks the nearest mipmap level instead of blending two, and also
    // rules out anisotropy.
    const bool trilinear = textureQuality >= 1 && !p.forceBilinear;
    const GLint mipMin = trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const bool useAnisotropy = trilinear && p.anisotropic && textureQuality >= 2;

    // GLU builds the levels itself here and rescales sizes the driver can't take, so this path has
    // no size check.
    if (p.mipmap && !generateMipmapAvailable) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, components, image.width, image.height, format, GL_UNSIGNED_BYTE,
                          image.pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipMin);
        if (useAnisotropy) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropyLevel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        if (p.mipmap) {
            glHint(GL_GENERATE_MIPMAP_HINT_SGIS, GL_NICEST);
            // Generation must be on before glTexImage2D, because sending level 0 is what triggers
            // it.
            glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP_SGIS, GL_TRUE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipMin);
            if (useAnisotropy)
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(anisotropyLevel));
        } else {
            // The default minifying filter expects mipmaps; without this line the texture would be
            // incomplete and not show.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        GLint w = static_cast<GLint>(image.width), h = static_cast<GLint>(image.height);
        // Each side is cut on its own: 4096x1024 under a limit of 2048 becomes 2048x1024. Texture
        // coordinates from 0 to 1 still span the whole image.
        if (maxSize > 0 && w > maxSize) w = maxSize;
        if (maxSize > 0 && h > maxSize) h = maxSize;
        if (w == static_cast<GLint>(image.width) && h == static_cast<GLint>(image.height)) {
            glTexImage2D(GL_TEXTURE_2D, 0, components, w, h, 0, format, GL_UNSIGNED_BYTE, image.pixels);
        } else {
            std::vector<unsigned char> scaled(size_t(w) * size_t(h) * size_t(components));
            gluScaleImage(format, image.width, image.height, GL_UNSIGNED_BYTE, image.pixels, w, h,
                          GL_UNSIGNED_BYTE, scaled.data());
            glTexImage2D(GL_TEXTURE_2D, 0, components, w, h, 0, format, GL_UNSIGNED_BYTE, scaled.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    // GL_CLAMP can blend the border colour into the edges, so it serves only where edge clamping
    // is not offered.
    const GLint clamp = glSupport.version12 ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, p.wrapS == 1 ? GL_REPEAT : clamp);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, p.wrapT == 1 ? GL_REPEAT : clamp);
}
