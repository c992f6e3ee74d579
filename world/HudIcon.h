#pragma once
#include "media/QuadNode.h"

// A textured square of the HUD (lives, bombs) with an interpolated colour.
class HudIcon : public QuadNode {
public:
    HudIcon();

    void storePrevious() override;
    void interpolate(float alpha) override;
    void draw() override;

    void setColour(float red, float green, float blue);

    float colour[3] = {1.0f, 1.0f, 1.0f};
    float previousColour[3] = {1.0f, 1.0f, 1.0f};
    float renderColour[3] = {1.0f, 1.0f, 1.0f};
    float halfSize = 1.0f;
};
