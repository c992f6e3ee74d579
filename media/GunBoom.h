#pragma once
#include "media/TintedBillboard.h"

// A muzzle flash: grows and fades by itself; an element of the gun-flash pool.
class GunBoom : public TintedBillboard {
public:
    GunBoom();

    void update() override;

    float size = 1.0f;
    float grow = 0.0f;
    float fade = 0.0f;
};
