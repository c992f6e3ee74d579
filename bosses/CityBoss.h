#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Node.h"

// Stand-in until the fight is written: its node is dead at once, so the game purges it.
class CityBoss : public Enemy {
public:
    explicit CityBoss(int difficulty);
    // Loads what the fight needs while the level loads.
    static void preload();

    Node* getNode() override { return &body; }
    void update() override {}
    bool takeDamage(Shot&) override { return false; }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

private:
    Node body;
};
