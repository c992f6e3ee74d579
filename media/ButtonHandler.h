#pragma once
#include <cstdint>

// What the focus manager drives on a clickable widget: activation, key input while editing,
// cancel, the four neighbours of the arrow keys and the rectangle a click must hit.
class ButtonHandler {
public:
    ButtonHandler() = default;
    virtual ~ButtonHandler() = default;

    // The control's action.
    virtual void activate() = 0;
    // Called every step while editing is set.
    virtual void keyInput() {}
    // Escape while editing.
    virtual void cancel() {}

    // True when the point (screen units) lies inside the hit rectangle.
    bool hits(float x, float y) const { return x >= hitLeft && x <= hitRight && y >= hitBottom && y <= hitTop; }

    ButtonHandler* left = this;
    ButtonHandler* right = this;
    ButtonHandler* up = this;
    ButtonHandler* down = this;
    uint8_t selected = 0;
    uint8_t editing = 0;
    float hitLeft = 0.0f;
    float hitBottom = 0.0f;
    float hitRight = 0.0f;
    float hitTop = 0.0f;
};
