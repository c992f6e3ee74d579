#pragma once
#include "media/Sprite.h"

// A pooled explosion: plays its 4 x 4 sheet once while it fades; with the texture combiner it
// cross-fades from each cell to the next.
class Explosion : public Sprite {
public:
    Explosion() = default;

    // The combiner is there, the hardware allows texture quality 2 and the setting is not 0.
    static bool canCrossFade();

    void restart();
    void update() override;
    void interpolate(float t) override;
    void draw() override;

    float blend = 0.0f;
    float nextUMin = 0.0f, nextUMax = 0.0f, nextVMin = 0.0f, nextVMax = 0.0f;
};
