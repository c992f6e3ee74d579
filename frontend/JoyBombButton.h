#pragma once
#include "frontend/JoyBindingButton.h"

// The joystick's bomb button binding.
class JoyBombButton : public JoyBindingButton {
public:
    void setButton(int button) override;
};
