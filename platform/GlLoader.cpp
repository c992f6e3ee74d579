/*
 * Answers the renderer's window-system questions through GLX. The extension list of the current
 * display is translated to WGL names, while the swap interval functions query the GLX list afresh
 * on each call and pick the EXT or MESA route from it. Nothing is cached, so the answers follow
 * whichever context is current, and without a current display they are false or 0.
 */
#include "platform/GlLoader.h"

#include <GL/glx.h>
#include <SDL.h>

#include "platform/GlExtensions.h"

#ifndef GLX_SWAP_INTERVAL_EXT
#define GLX_SWAP_INTERVAL_EXT 0x20F1
#endif

void* GlLoader::procAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

std::string GlLoader::translateGlx(const char* glxList) {
    struct Pair { const char* glx; const char* wgl; };
    // Pbuffers and render-to-texture are reported absent: the shadow map then takes its copy path.
    static const Pair pairs[] = {
        {"GLX_EXT_swap_control", "WGL_EXT_swap_control"},
        {"GLX_MESA_swap_control", "WGL_EXT_swap_control"},
        {"GLX_ARB_multisample", "WGL_ARB_multisample"},
        {"GLX_SGI_make_current_read", "WGL_ARB_make_current_read"},
    };
    std::string out;
    for (const Pair& pair : pairs) {
        if (!hasExtensionWord(glxList, pair.glx)) continue;
        // Two GLX names map to the same WGL name; a display listing both swap control extensions
        // still yields WGL_EXT_swap_control once.
        if (hasExtensionWord(out.c_str(), pair.wgl)) continue;
        if (!out.empty()) out += ' ';
        out += pair.wgl;
    }
    return out;
}

bool GlLoader::windowSystemExtensions(std::string& list) {
    // Emptied first so that a false return never leaves names from an earlier context.
    list.clear();
    ::Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    const char* glx = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!glx) return false;
    list = translateGlx(glx);
    return true;
}

// Returns 1 when the interval was handed over and 0 when no route worked.
int GlLoader::setSwapInterval(int interval) {
    ::Display* display = glXGetCurrentDisplay();
    if (!display) return 0;
    const char* glx = glXQueryExtensionsString(display, DefaultScreen(display));
    if (hasExtensionWord(glx, "GLX_EXT_swap_control")) {
        auto swapExt = reinterpret_cast<void (*)(::Display*, GLXDrawable, int)>(
            procAddress("glXSwapIntervalEXT"));
        GLXDrawable drawable = glXGetCurrentDrawable();
        // The EXT call works on a drawable; without one, or without the entry point, control falls
        // through to the MESA route.
        if (swapExt && drawable) {
            swapExt(display, drawable, interval);
            return 1;
        }
    }
    if (hasExtensionWord(glx, "GLX_MESA_swap_control")) {
        auto swapMesa = reinterpret_cast<int (*)(unsigned)>(procAddress("glXSwapIntervalMESA"));
        // The MESA function returns 0 for success, so the result is inverted to match the EXT
        // route.
        if (swapMesa) return swapMesa(static_cast<unsigned>(interval)) == 0;
    }
    return 0;
}

int GlLoader::getSwapInterval() {
    ::Display* display = glXGetCurrentDisplay();
    if (!display) return 0;
    const char* glx = glXQueryExtensionsString(display, DefaultScreen(display));
    if (hasExtensionWord(glx, "GLX_EXT_swap_control")) {
        GLXDrawable drawable = glXGetCurrentDrawable();
        // Stays 0, read as swap interval off, when there is no current drawable to query.
        unsigned value = 0;
        if (drawable) glXQueryDrawable(display, drawable, GLX_SWAP_INTERVAL_EXT, &value);
        return static_cast<int>(value);
    }
    if (hasExtensionWord(glx, "GLX_MESA_swap_control")) {
        auto getMesa = reinterpret_cast<int (*)()>(procAddress("glXGetSwapIntervalMESA"));
        if (getMesa) return getMesa();
    }
    return 0;
}
