#include "media/GunBoom.h"

GunBoom::GunBoom() : TintedBillboard(1.0f, 1.0f) {}

void GunBoom::update()
{
    size += grow;
    const float c = colour.z - fade;
    colour.set(c, c, c);
    halfWidth = size;
    halfHeight = size;
    // Drawn once more at its last, non-positive colour (black in the additive bucket), then gone.
    if (previousColour.z <= 0.0f)
        dead = 1;
}
