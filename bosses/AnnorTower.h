#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"

// A gun tower the boss sends across the field: it drifts from one edge to the other, turning its
// barrel towards the ship and firing once a second.
class AnnorTower : public Enemy {
public:
    // Starting at y = -28 it drifts up, at +28 down.
    AnnorTower(int difficulty, const Vector3& position);

    Node* getNode() override { return &node; }
    void update() override;
    bool isCounted() override { return true; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override;
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    int difficulty;
    MeshNode node;
    int32_t fireCounter = 0;
    float drift;

private:
    void aim();
};
