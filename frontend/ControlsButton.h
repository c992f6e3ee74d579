#pragma once
#include "frontend/MenuButton.h"

// CONTROLS shows the key and joystick bindings.
class ControlsButton : public MenuButton {
public:
    void activate() override;
};
