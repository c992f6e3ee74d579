#pragma once
#include <cstdint>

#include "media/QuadNode.h"

// The menus' pointer: follows the mouse, its top-left corner at the mouse position.
class MouseCursor : public QuadNode {
public:
    MouseCursor();

    void update() override;
    void draw() override;

    float size = 3.0f;
    uint8_t visible = 1;
};
