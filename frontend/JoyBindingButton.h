#pragma once
#include "frontend/KeyBindingButton.h"

// A joystick-button binding: the capture takes the first pressed button of the first joystick.
class JoyBindingButton : public KeyBindingButton {
public:
    void keyInput() override { captureButton(); }
    // Names the button and ends the capture; the subclasses also store it.
    virtual void setButton(int button);

    void captureButton();
};
