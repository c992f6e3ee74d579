#pragma once
#include <cstdint>

#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/TintedBillboard.h"

// A harmless ring that opens and fades over 20 steps where a gun blew up.
class GunShockwave : public Shot {
public:
    // The caller hands it to the game as a hostile actor, which deletes it once dead.
    static GunShockwave* create(const Vector3& position, int32_t growth);

    GunShockwave(const Vector3& position, int32_t growth);
    GunShockwave(const GunShockwave&) = delete;
    GunShockwave& operator=(const GunShockwave&) = delete;

    Node* getNode() override { return &node; }
    void update() override;
    void kill() override {}

    TintedBillboard node;
    int32_t growth;
};
