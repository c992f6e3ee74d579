#pragma once
#include "platform/InputSource.h"

#include <vector>

struct _SDL_Joystick;

// The input state as SDL 1.2 keeps it: its key array, its joystick handles, its mouse state.
class InputSdl : public InputSource {
public:
    // The one source the game's devices read by default.
    static InputSdl& instance();

    const unsigned char* keyState(int& count) override;
    int joystickCount() override;
    bool openJoystick(int index) override;
    int joystickButtons(int index) override;
    int joystickAxes(int index) override;
    void updateJoysticks() override;
    int joystickAxis(int index, int axis) override;
    bool joystickButton(int index, int button) override;
    unsigned mouseState(int& x, int& y) override;

private:
    _SDL_Joystick* handle(int index) const;

    std::vector<_SDL_Joystick*> handles_;
};
