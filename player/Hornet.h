#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "player/HornetNode.h"
#include "player/Projectile.h"
#include "player/RingPool.h"

// A small homing missile with a ribbon: it flies straight for 16 steps, then steers at a random
// enemy with a minimum speed of 2. The weapon and the SWARM bomb button share its pool.
class Hornet : public Projectile {
public:
    static constexpr int kPoolSize = 512;
    static RingPool<Hornet>& pool();
    // Takes the next hornet of the pool and launches it.
    static Hornet* spawn(const Vector3& position, const Vector3& velocity, int parameter);

    Node* getNode() override { return &node; }
    void update() override;
    void impact(int32_t points, int32_t cash) override;
    // Radius twice the node's smaller half extent.
    void registerCollision() override;
    void checkTarget() override;
    void hitGround() override { impact(0, 0); }

    void launch(const Vector3& position, const Vector3& velocity, int parameter);
    // The launch run: 15 steps at the launch velocity at once, so it starts with a full tail.
    void preFly();

    bool flying() const { return node.collidable != 0; }

    float turnRate = 0.8f;
    float speed = 4.0f;
    Vector3 direction;
    Node* target = nullptr;
    std::vector<CollisionSphere> spheres;
    int32_t stepCount = 0;
    HornetNode node;

private:
    void recordTrail(const Vector3& displacement);
};
