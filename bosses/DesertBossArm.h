#pragma once
#include <cstdint>

#include "bosses/MotionRecord.h"
#include "engine/Enemy.h"
#include "media/MeshNode.h"
#include "media/ParticleSystem.h"

// An arm broken off the desert boss: a short-lived homing missile the player can shoot down.
class DesertBossArm : public Enemy {
public:
    static constexpr int32_t kHitPoints = 100000;
    static constexpr int32_t kLifetime = 40;

    DesertBossArm();
    // Lowers the boss's count of arms in flight.
    ~DesertBossArm() override;

    Node* getNode() override { return &node; }
    void update() override;
    bool takeDamage(Shot& shot) override;
    // Shot down: bursts at its next update and takes no further hits.
    void onDestroyed() override;
    int32_t getCash() override { return 100; }
    int32_t getPoints() override { return 100; }

    ParticleSystem smoke;
    MeshNode node;
    MotionRecord motion;
    int32_t lifetime = kLifetime;
};
