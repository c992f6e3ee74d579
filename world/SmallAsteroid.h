#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"

// A tumbling asteroid that crosses the screen from the right; worth points, never counted.
class SmallAsteroid : public Enemy {
public:
    explicit SmallAsteroid(float speedFactor);

    Node* getNode() override { return &model; }
    void update() override;
    bool isCounted() override { return false; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override;
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 100; }

    MeshNode model;
    float speed;
    float spinY;
    float spinZ;
    float spinX;
    int32_t variant; // 1 small mesh, 2 larger mesh

    // Spreads successive asteroids of both kinds over ten lanes, for the whole run.
    static int32_t lane;
    static void advanceLane();
    // Random spins and turns shared with the meteor.
    static void tumble(Node& node, float range, float& spinY, float& spinX, float& spinZ);
    // A hit on either kind: no damage immunity; at 0 or below the rock stops being collidable and
    // dies, and the answer is true.
    static bool breakUp(Enemy& rock, MeshNode& model, const Shot& shot);
};
