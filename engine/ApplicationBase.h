#pragma once
#include <cstdint>
#include <string>

#include "engine/ApplicationParts.h"
#include "engine/StateInterface.h"
#ifdef KRAIL_HAVE_RENDERER
#include "media/Renderer.h"
#else
#include "engine/ApplicationWindow.h"
#endif

// The window, the input devices and the main loop; the game itself is in Application.
class ApplicationBase {
public:
#ifdef KRAIL_HAVE_RENDERER
    using RendererType = Renderer;
#else
    using RendererType = ApplicationWindow;
#endif

    ApplicationBase() : caption("Krail Oskir") {}
    virtual ~ApplicationBase() {}

    virtual int32_t init() { return 0; }
    virtual void quit();
    virtual void resize(int32_t width, int32_t height);
    virtual void resume();
    virtual void pause();
    virtual void onStateFinished() {}

    // 0 after a normal end, 1 when SDL cannot start, or init's non-zero result.
    int32_t run();
    // One iteration of the main loop; false once the quit flag is set.
    bool runIteration();

    std::string caption;
    RendererType renderer;
    uint8_t quitFlag = 0;
    StateInterface* currentState = nullptr;
};
