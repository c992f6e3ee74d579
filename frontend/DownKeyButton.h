#pragma once
#include "frontend/KeyBindingButton.h"

// The down key's binding.
class DownKeyButton : public KeyBindingButton {
public:
    void setKey(int key) override;
};
