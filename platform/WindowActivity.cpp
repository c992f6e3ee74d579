/*
 * Answers through one replaceable object: current() prefers the activity a test has set over the
 * built-in SDL one.
 */
#include "platform/WindowActivity.h"

#include <SDL.h>

namespace {
WindowActivity sdlActivity;
// Not owned here: whoever sets it keeps it alive until it is replaced or set back to null.
WindowActivity* testActivity = nullptr;
}  // namespace

bool WindowActivity::playable() {
    const Uint8 state = SDL_GetAppState();
    return (state & SDL_APPACTIVE) && (state & SDL_APPINPUTFOCUS);
}

void WindowActivity::waitForEvent() { SDL_WaitEvent(nullptr); }

WindowActivity& WindowActivity::current() { return testActivity ? *testActivity : sdlActivity; }
void WindowActivity::setForTests(WindowActivity* activity) { testActivity = activity; }
