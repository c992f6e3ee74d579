#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/MenuButton.h"

class TextLabel;

// "< " or "> " of an options row: steps the row's value, stopping at or wrapping past its ends.
class OptionValueButton : public MenuButton {
public:
    OptionValueButton();

    void update() override;
    void activate() override;

    TextLabel* valueLabel = nullptr;  // not owned; shared by the row's two buttons
    std::vector<std::string> texts;
    uint8_t direction = 0;  // 0 "< ", 1 "> "
    int32_t* value = nullptr;
    int32_t maximum = 0;
    uint8_t wrap = 0;
};
