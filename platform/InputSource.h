#pragma once

// Where the input devices read their raw state: the real SDL arrays in play, a scripted fake in tests.
class InputSource {
public:
    virtual ~InputSource() = default;

    // The key-state array indexed by key code (non-zero = down) and its length; null when unavailable.
    virtual const unsigned char* keyState(int& count) = 0;

    virtual int joystickCount() = 0;
    // Opens joystick `index`; false when it cannot be opened (it then has no buttons and no axes).
    virtual bool openJoystick(int index) = 0;
    virtual int joystickButtons(int index) = 0;
    virtual int joystickAxes(int index) = 0;
    // Lets the joystick states catch up with the hardware.
    virtual void updateJoysticks() = 0;
    virtual int joystickAxis(int index, int axis) = 0;
    virtual bool joystickButton(int index, int button) = 0;

    // The pointer in window pixels (y downward); returns the button bits.
    virtual unsigned mouseState(int& x, int& y) = 0;
    static constexpr unsigned kMouseLeft = 1u;
    static constexpr unsigned kMouseMiddle = 2u;
};
