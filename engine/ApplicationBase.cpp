/*
 * Drives the program from SDL start-up to the end of the main loop. run() calls startUp(), which
 * ends in the derived class's init(), then repeats runIteration() until quitFlag is set. Each
 * iteration handles events first, then either runs and shows one frame or sleeps while the window
 * isn't playable. The current state does the real work, and a true result from its runFrame() asks
 * the derived class for the next state.
 */
#include "engine/ApplicationBase.h"

#include <GL/gl.h>
#include <SDL.h>

#include "engine/Controls.h"
#include "engine/Globals.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Mouse.h"
#include "platform/DisplaySettings.h"
#include "platform/KeyText.h"
#include "platform/WindowActivity.h"

void ApplicationBase::quit() {
    // The state is left here, so no further frame may run on it; runIteration() checks quitFlag
    // right after the events.
    if (currentState) currentState->leave();
    quitFlag = 1;
}

void ApplicationBase::resize(int32_t width, int32_t height) {
    glViewport(0, 0, width, height);
    windowWidth = width;
    windowHeight = height;
    if (gMouse) {
        gMouse->width = float(width);
        gMouse->height = float(height);
    }
}

void ApplicationBase::resume() {
    if (currentState) currentState->resume();
}

void ApplicationBase::pause() {
    if (currentState) currentState->pause();
}

int32_t ApplicationBase::run() {
    // A non-zero result, from SDL or from init(), becomes the return value and the loop never
    // starts.
    const int32_t result = startUp();
    if (result != 0) return result;
    quitFlag = 0;
    while (runIteration()) {
    }
    return 0;
}

int32_t ApplicationBase::startUp() {
    gLog << "Initializing SDL...";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        gLog << "failed" << std::endl;
        return 1;
    }
    gLog << "done" << std::endl;

    renderer.init();
    KeyText::enable();
    SDL_WM_SetCaption(caption.c_str(), nullptr);

    gLog << "Initializing input devices";
    gKeyboard = new Keyboard();
    gLog << ".";
    gJoystick = new Joystick();
    gLog << ".";
    // Controls is built from the keyboard and joystick, so both must exist first.
    gControls = new Controls(gKeyboard, gJoystick);
    gLog << "." << ".";
    gMouse = new Mouse();
    gMouse->width = float(windowWidth);
    gMouse->height = float(windowHeight);
    gLog << "done (" << gJoystick->count << " joystick(s) found)" << std::endl;

    gLog << "Loading input config...";
    gLog << (gControls->load("KrailOskir.ctr") ? "done" : "failed (use default)") << std::endl;

    gLog << "Acquiring devices";
    // Reads each device once, so init() and the first frame start from a real input state.
    gKeyboard->update();
    gLog << ".";
    gJoystick->update();
    gLog << ".";
    gMouse->update();
    gLog << ".";
    gLog << "done" << std::endl << std::endl;

    return init();
}

bool ApplicationBase::runIteration() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            quit();
        else if (event.type == SDL_VIDEORESIZE)
            resize(event.resize.w, event.resize.h);
        else if (event.type == SDL_KEYDOWN)
            KeyText::noteKeyDown(event.key.keysym.sym, event.key.keysym.unicode);
    }
    WindowActivity& activity = WindowActivity::current();
    const bool playable = activity.playable();
    if (quitFlag) return false;

    if (playable) {
        gKeyboard->update();
        gJoystick->update();
        gMouse->update();
        // The finished state is replaced before the buffers are swapped, so its last frame is
        // shown after the switch.
        if (currentState && currentState->runFrame()) onStateFinished();
        SDL_GL_SwapBuffers();
    } else {
        // Waiting for an event avoids a busy loop, and the pause and resume pair stops state and
        // sound meanwhile.
        pause();
        activity.waitForEvent();
        resume();
    }

    // Posting a quit event sends Alt+F4 down the same path as closing the window; the next
    // iteration picks it up.
    if (gKeyboard->isDown(SDLK_F4) && gKeyboard->isDown(SDLK_LALT)) {
        SDL_Event quitEvent;
        quitEvent.type = SDL_QUIT;
        SDL_PushEvent(&quitEvent);
    }
    // Also ends the loop when quit() was called during the frame.
    return !quitFlag;
}
