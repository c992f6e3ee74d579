#pragma once
#include "media/Billboard.h"

// A billboard whose colour and size are interpolated between steps. The owner sets the half
// extents, previousSize and renderSize to the same start values.
class TintedBillboard : public Billboard {
public:
    using Billboard::Billboard;

    void storePrevious() override;
    void interpolate(float t) override;
    void draw() override;

    Vector3 colour{1.0f, 1.0f, 1.0f};
    Vector3 previousColour{1.0f, 1.0f, 1.0f};
    Vector3 renderColour{1.0f, 1.0f, 1.0f};
    float previousSize[2] = {1.0f, 1.0f};
    float renderSize[2] = {1.0f, 1.0f};
};
