#include "support/GlContext.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "media/Renderer.h"
#include "platform/DisplaySettings.h"

Renderer& GlContext::renderer() {
    static Renderer* shared = nullptr;
    if (shared) return *shared;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video failed: ") + SDL_GetError());
    resolutionIndex = 0;
    colorDepth = 32;
    bestResolutionIndex = 0;
    maxColorDepth = 32;
    shared = new Renderer;
    shared->init();
    // No SDL_Quit at exit: it would unload the GL driver before the leak check, whose reports from the
    // unloaded driver can then no longer be told apart from ours. The window goes with the process.
    return *shared;
}

std::array<int, 4> GlContext::pixel(int x, int y) {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool GlContext::pixelNear(int x, int y, int r, int g, int b, int tolerance) {
    std::array<int, 4> p = pixel(x, y);
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}
