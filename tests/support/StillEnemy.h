#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Node.h"

// An enemy that stays where the test puts its node: it does nothing, takes no damage and is worth
// nothing.
class StillEnemy : public Enemy {
public:
    explicit StillEnemy(int32_t hitPoints = 1000) : Enemy(hitPoints) {}
    Node* getNode() override { return &node; }
    void update() override {}
    bool takeDamage(Shot&) override { return false; }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    Node node;
};
