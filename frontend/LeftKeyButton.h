#pragma once
#include "frontend/KeyBindingButton.h"

// The left key's binding.
class LeftKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
