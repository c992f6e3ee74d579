#pragma once
#include <cstdint>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/Sprite.h"

// A slow orb flying to where the player was, pulsing, then swelling into a blast that fades.
class DesertBossOrb : public Shot {
public:
    static constexpr float kSpeed = 2.0f;
    static constexpr float kBlastSize = 13.0f;

    // Aims at `target` from `from`; the sprite and its sphere are ready for addHostileActor.
    DesertBossOrb(const Vector3& from, const Vector3& target);

    Node* getNode() override { return &sprite; }
    void update() override;
    // Touching the ship does not stop it.
    void kill() override {}

    std::vector<CollisionSphere> spheres;
    Sprite sprite;
    Vector3 target;
    float pulse = 0.0f;
    uint8_t arrived = 0;
};
