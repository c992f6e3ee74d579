#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"

// The front armour over the boss's centre: it takes hits for the shared pool until the core
// replaces it.
class AnnorArmour : public Enemy {
public:
    explicit AnnorArmour(int difficulty);

    Node* getNode() override { return &node; }
    void update() override {}
    bool isCounted() override { return true; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    int difficulty;
    MeshNode node;
};
