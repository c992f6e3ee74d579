#pragma once
#include <cstdint>
#include <string>

#include "engine/StateInterface.h"
#include "media/Renderer.h"
#include "media/ShadowMap.h"

// The window, the input devices and the main loop; the game itself is in Application.
class ApplicationBase {
public:
    ApplicationBase() : caption("Krail Oskir") { renderer.shadow = &shadowMap; }
    virtual ~ApplicationBase() {}

    virtual int32_t init() { return 0; }
    virtual void quit();
    virtual void resize(int32_t width, int32_t height);
    virtual void resume();
    virtual void pause();
    virtual void onStateFinished() {}

    // 0 after a normal end, 1 when SDL cannot start, or init's non-zero result.
    int32_t run();
    // run's start-up: SDL, the window, the input devices, the controls file and init; its result
    // as run gives it. The main loop is not entered.
    int32_t startUp();
    // One iteration of the main loop; false once the quit flag is set.
    bool runIteration();

    std::string caption;
    Renderer renderer;
    ShadowMap shadowMap{renderer};  // the renderer's shadow pass
    uint8_t quitFlag = 0;
    StateInterface* currentState = nullptr;
};
