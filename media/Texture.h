#pragma once
#include <cstdint>

#include "media/TextureParams.h"

class Image;

// The anisotropy level chosen by the last upload at texture quality 2 or 3.
extern int32_t anisotropyLevel;

// One OpenGL texture and the parameters it was made with.
class Texture {
public:
    Texture(Image& image, const TextureParams& params);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Deletes the GL name, then sends the image again with the stored parameters.
    void reload(Image& image);
    void deleteName();

    uint32_t name = 0;
    TextureParams params;

private:
    void upload(Image& image, const TextureParams& uploadParams);
};
