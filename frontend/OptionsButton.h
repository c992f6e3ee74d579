#pragma once
#include "frontend/MenuButton.h"

// OPTIONS opens the options window.
class OptionsButton : public MenuButton {
public:
    void activate() override;
};
