#pragma once
#include "frontend/KeyBindingButton.h"

// The bomb key's binding.
class BombKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
