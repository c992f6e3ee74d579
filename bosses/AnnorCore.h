#pragma once
#include <cstdint>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Enemy.h"
#include "media/ParticleSystem.h"

// The plasma core that replaces the armour: a glow that takes hits for the shared pool and from
// which every attack is fired.
class AnnorCore : public Enemy {
public:
    explicit AnnorCore(int difficulty);
    AnnorCore(const AnnorCore&) = delete;
    AnnorCore& operator=(const AnnorCore&) = delete;

    Node* getNode() override { return &glow; }
    void update() override {}
    bool isCounted() override { return true; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    int difficulty;
    ParticleSystem glow;
    std::vector<CollisionSphere> spheres;
};
