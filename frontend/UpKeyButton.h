#pragma once
#include "frontend/KeyBindingButton.h"

// The up key's binding.
class UpKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
