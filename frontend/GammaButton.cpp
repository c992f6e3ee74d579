#include "frontend/GammaButton.h"

#include "media/TextLabel.h"
#include "platform/DisplaySettings.h"

#include <cstdio>

GammaButton::GammaButton() { width = 1.5f; }

void GammaButton::update()
{
    Button::update();
    if (!valueLabel)
        return;
    // The row shows 2 - gamma, so a higher figure is a brighter picture.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 2.0f - getGamma());
    valueLabel->text = text;
    valueLabel->colour.set(1.0f, 1.0f, 0.4f);
}

void GammaButton::activate()
{
    const float g = getGamma();
    if (direction == 0)
        setGamma(g < 1.5f ? g + 0.0625f : g);
    else
        setGamma(g > 0.5f ? g - 0.0625f : g);
}
