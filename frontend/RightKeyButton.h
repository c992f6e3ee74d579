#pragma once
#include "frontend/KeyBindingButton.h"

// The right key's binding.
class RightKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
