#include "platform/DisplaySdl.h"

#include <SDL.h>

#include "platform/GlLoader.h"

namespace {
DisplaySdl sdlDisplay;
Display* testDisplay = nullptr;

// The mode scan runs before the game starts SDL. It brings video up and leaves it up, so that SDL_Init
// goes on with the same display connection: an X server whose last client leaves resets, and a
// connection made just then fails (SDL then falls back to a driver that shows no window).
bool videoUp() {
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // A failed start leaves sdl12-compat half started: the next SDL_Init would report success
    // without video, and without the reason.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

const int kAllSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
}  // namespace

Display& Display::current() { return testDisplay ? *testDisplay : sdlDisplay; }
void Display::setForTests(Display* display) { testDisplay = display; }

std::vector<DisplayMode> DisplaySdl::modes() {
    std::vector<DisplayMode> found;
    if (!videoUp()) {
        // No display at all: assume the smallest 32-bit mode.
        found.push_back({640, 480, 32});
        return found;
    }
    for (int bpp : {32, 16}) {
        SDL_PixelFormat format = {};
        format.BitsPerPixel = static_cast<Uint8>(bpp);
        format.BytesPerPixel = static_cast<Uint8>(bpp / 8);
        SDL_Rect** rects = SDL_ListModes(&format, SDL_OPENGL | SDL_FULLSCREEN);
        if (rects == reinterpret_cast<SDL_Rect**>(-1)) {
            for (const auto& size : kAllSizes) found.push_back({size[0], size[1], bpp});
            continue;
        }
        for (int i = 0; rects && rects[i]; ++i) found.push_back({rects[i]->w, rects[i]->h, bpp});
    }
    return found;
}

unsigned DisplaySdl::videoMemoryKB() {
    if (!videoUp()) return 0;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    return info ? info->video_mem : 0;
}

bool DisplaySdl::setGammaRamp(const uint16_t* red, const uint16_t* green, const uint16_t* blue) {
    // SDL can only set a ramp on a window. Before the window opens the value is accepted and kept:
    // the renderer applies the stored gamma as soon as its window exists.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetVideoSurface()) return true;
    return SDL_SetGammaRamp(red, green, blue) == 0;
}

int DisplaySdl::swapInterval() { return GlLoader::getSwapInterval(); }

void DisplaySdl::setSwapInterval(int interval) { GlLoader::setSwapInterval(interval); }
