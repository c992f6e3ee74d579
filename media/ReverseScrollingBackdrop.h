#pragma once
#include "media/ScrollingBackdrop.h"

// The backdrop whose second layer runs backwards over a narrower span of its texture.
class ReverseScrollingBackdrop : public ScrollingBackdrop {
public:
    void update() override;
    void draw() override;
};
