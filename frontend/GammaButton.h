#pragma once
#include <cstdint>

#include "frontend/MenuButton.h"

class TextLabel;

// "< " or "> " of the gamma row: changes the display gamma at once, in steps of 1/16.
class GammaButton : public MenuButton {
public:
    GammaButton();

    void update() override;
    void activate() override;

    TextLabel* valueLabel = nullptr;  // not owned
    uint8_t direction = 0;            // 0 "< ", 1 "> "
};
