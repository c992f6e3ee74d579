#pragma once
#include <cstdint>

#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/TintedBillboard.h"

// A wide band that opens vertically while it fades over 20 steps (the space boss's death).
class Shockwave : public Shot {
public:
    Shockwave(const Vector3& position, int32_t grow);
    Shockwave(const Shockwave&) = delete;
    Shockwave& operator=(const Shockwave&) = delete;

    Node* getNode() override { return &node; }
    void update() override;
    void kill() override {}

    TintedBillboard node;
    int32_t grow;
};
