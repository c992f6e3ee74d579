#pragma once
#include "frontend/KeyBindingButton.h"

// The fire key's binding.
class FireKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
