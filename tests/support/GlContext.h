#pragma once
#include <array>

class Renderer;

// The one GL window of a test binary: SDL video, then Renderer::init at 640 x 480 x 32 (full screen,
// which sdl12-compat draws into its own framebuffer), opened by the first call and kept until exit.
// Pixels are read from the current read buffer, after renderFrame and before any swap.
class GlContext {
public:
    // Opens the window when needed and returns the shared, initialised renderer.
    static Renderer& renderer();
    // RGBA of one pixel, origin bottom-left.
    static std::array<int, 4> pixel(int x, int y);
    // True when every channel of the pixel is within tolerance of rgb.
    static bool pixelNear(int x, int y, int r, int g, int b, int tolerance = 3);
};
