#pragma once
#include "frontend/JoyBindingButton.h"

// The joystick's fire button binding.
class JoyFireButton : public JoyBindingButton {
public:
    void setButton(int button) override;
};
