/*
 * Passes SDL 1.2's keyboard, joystick and mouse state on to the input devices. Joystick handles
 * are kept in a vector indexed by joystick number, and openJoystick must succeed before the button
 * and axis calls give anything but 0 or false. Key and mouse state are as recent as SDL's last
 * event processing.
 */
#include "platform/InputSdl.h"

#include <SDL.h>

InputSdl& InputSdl::instance()
{
    static InputSdl source;
    return source;
}

const unsigned char* InputSdl::keyState(int& count)
{
    count = 0;
    const Uint8* keys = SDL_GetKeyState(&count);
    if (!keys)
        count = 0;
    // This is SDL's own array, not a copy, so it must not be freed and its contents change as SDL
    // handles events.
    return keys;
}

int InputSdl::joystickCount()
{
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        return 0;
    const int count = SDL_NumJoysticks();
    return count > 0 ? count : 0;
}

bool InputSdl::openJoystick(int index)
{
    if (index < 0 || !SDL_WasInit(SDL_INIT_JOYSTICK))
        return false;
    // Opening joystick 2 first makes three entries, with null for 0 and 1 until they are opened
    // themselves.
    if (static_cast<size_t>(index) >= handles_.size())
        handles_.resize(index + 1, nullptr);
    // An open joystick is reused; a failed open leaves null, so the next call tries again.
    if (!handles_[index])
        handles_[index] = SDL_JoystickOpen(index);
    return handles_[index] != nullptr;
}

SDL_Joystick* InputSdl::handle(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= handles_.size())
        return nullptr;
    return handles_[index];
}

int InputSdl::joystickButtons(int index)
{
    SDL_Joystick* stick = handle(index);
    return stick ? SDL_JoystickNumButtons(stick) : 0;
}

int InputSdl::joystickAxes(int index)
{
    SDL_Joystick* stick = handle(index);
    return stick ? SDL_JoystickNumAxes(stick) : 0;
}

void InputSdl::updateJoysticks()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        SDL_JoystickUpdate();
}

int InputSdl::joystickAxis(int index, int axis)
{
    SDL_Joystick* stick = handle(index);
    return stick ? SDL_JoystickGetAxis(stick, axis) : 0;
}

bool InputSdl::joystickButton(int index, int button)
{
    SDL_Joystick* stick = handle(index);
    return stick && SDL_JoystickGetButton(stick, button) != 0;
}

// mouseState returns SDL's button mask unconverted, so the bits of both sides have to agree.
static_assert(SDL_BUTTON(SDL_BUTTON_LEFT) == InputSource::kMouseLeft, "SDL's left button bit");
static_assert(SDL_BUTTON(SDL_BUTTON_MIDDLE) == InputSource::kMouseMiddle, "SDL's middle button bit");

unsigned InputSdl::mouseState(int& x, int& y)
{
    x = 0;
    y = 0;
    return SDL_GetMouseState(&x, &y);
}
