#pragma once
#include "media/QuadNode.h"

// One of the eight border pieces of a panel; a negative extent mirrors its texture.
class PanelPiece : public QuadNode {
public:
    PanelPiece();

    void draw() override;

    float width = 0.0f;
    float height = 0.0f;
};
