#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "media/Sprite.h"
#include "player/Projectile.h"
#include "player/RingPool.h"
#include "player/SmartBombRay.h"

// The positronic charge: a growing flash with 20 spinning rays whose sphere hurts every enemy it
// covers on every step, then fades.
class SmartBomb : public Projectile {
public:
    static constexpr int kPoolSize = 4;
    static constexpr int kRays = 20;
    static RingPool<SmartBomb>& pool();

    SmartBomb();

    Node* getNode() override { return &sprite; }
    void update() override;
    // Base impact: the bomb keeps hitting until it fades.
    void hitGround() override {}

    // Starts the burst at a point (the play area's centre in the game, elsewhere in the shop).
    void detonate(const Vector3& centre);

    std::vector<CollisionSphere> spheres;
    Sprite sprite;
    SmartBombRay rays[kRays];
    float growth = 1.7f;
    float limit = 40.0f;
};
