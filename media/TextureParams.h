#pragma once
#include <cstdint>

// How an image is sent to OpenGL.
struct TextureParams {
    uint8_t mipmap = 1;
    uint32_t wrapS = 1;  // 1 repeat, 0 clamp
    uint32_t wrapT = 1;
    uint8_t alpha = 0;   // give an image without alpha one (the brightest colour byte)
    uint8_t anisotropic = 0;
    uint8_t forceBilinear = 0;
};
