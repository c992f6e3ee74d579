#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "media/Sprite.h"
#include "player/Projectile.h"
#include "player/RingPool.h"

// A torpedo's burst: a growing plasma sphere that hurts every enemy it covers on every step, then fades.
class TorpedoTrail : public Projectile {
public:
    static constexpr int kPoolSize = 32;
    static RingPool<TorpedoTrail>& pool();
    // Starts the next burst of the pool at a point; kind 0 small, 1 large.
    static TorpedoTrail* start(const Vector3& position, int kind);

    Node* getNode() override { return &sprite; }
    void update() override;
    // It ends only by fading.
    void kill() override {}
    void hitGround() override {}

    std::vector<CollisionSphere> spheres;
    Sprite sprite;
    float growth = 1.0f;
    float limit = 6.0f;
};
