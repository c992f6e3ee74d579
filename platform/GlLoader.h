#pragma once
#include <string>

// Linux side of the GL entry points: SDL's proc-address lookup and the GLX extension list, renamed
// to the window-system names the renderer asks about.
class GlLoader {
public:
    // Mesa answers with a stub for any "gl..." name, so callers decide by the support flags, not by null.
    static void* procAddress(const char* name);
    // Fills `list` with the window-system extensions the current context offers under their WGL
    // names; false when there is no GLX context (the offscreen driver, or no context at all).
    static bool windowSystemExtensions(std::string& list);
    // The WGL-named list a GLX extension list stands for.
    static std::string translateGlx(const char* glxList);
    // Swap interval of the current drawable through GLX_EXT_swap_control or GLX_MESA_swap_control.
    static int setSwapInterval(int interval);
    static int getSwapInterval();
};
