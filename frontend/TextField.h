#pragma once
#include <cstdint>
#include <string>

#include "media/Button.h"

// A button the player types into: a blinking cursor while editing, Backspace, Enter to commit.
// Subclasses start the edit in activate() and restore the text in cancel().
class TextField : public Button {
public:
    static constexpr int kKeyBackspace = 8;
    static constexpr int kKeyEnter = 13;
    static constexpr int kKeyPadEnter = 271;

    void update() override;
    void keyInput() override;

    std::string savedText;
    std::string text;
    int32_t cursorTick = 0;
    uint8_t cursorHidden = 0;
    int32_t maxLength = 16;
};
