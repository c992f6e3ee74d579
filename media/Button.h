#pragma once
#include <cstdint>

#include "media/ButtonHandler.h"
#include "media/QuadNode.h"
#include "media/TextLabel.h"

// A textured rectangle with a centred label; bright while it has the focus, and able to blink.
// A button is its own handler: the focus manager keeps it as a ButtonHandler pointer, and each
// concrete button gives activate() its action.
class Button : public QuadNode, public ButtonHandler {
public:
    static constexpr uint8_t kDim = 100;
    static constexpr uint8_t kBright = 255;

    Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void update() override;
    void draw() override;
    // Text fields store what was typed; other buttons do nothing.
    virtual void commit() = 0;

    uint8_t colour[3] = {kDim, kDim, kDim};
    float width = 10.0f;
    float height = 2.0f;
    TextLabel label;
    int32_t blinkCounter = 0;
};
