#pragma once
#include "frontend/MenuButton.h"

// RETURN of the options window: applies the choices and goes back to the main page.
class OptionsReturnButton : public MenuButton {
public:
    void activate() override;
};
