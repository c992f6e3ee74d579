#pragma once

class InputSource;

// The pointer mapped to the menus' virtual screen: x 0..40 from the left, y 0..30 from the bottom.
class Mouse {
public:
    explicit Mouse(InputSource* source = nullptr);

    void update();

    float width = 640.0f;
    float height = 480.0f;
    bool leftButton = false;
    bool middleButton = false;
    float x = 0.0f;
    float y = 0.0f;
    int rawX = 0;
    int rawY = 0;

private:
    InputSource* source_;
};

// The one instance is gMouse (engine/Globals.h).
