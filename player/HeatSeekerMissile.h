#pragma once
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "player/Projectile.h"
#include "player/RingPool.h"

// A small missile with a smoke trail and an exhaust flame that homes on one random enemy, and flies
// straight on once that target is gone.
class HeatSeekerMissile : public Projectile {
public:
    static constexpr int kPoolSize = 32;
    static RingPool<HeatSeekerMissile>& pool();

    Node* getNode() override { return &model; }
    void update() override;
    void impact(int32_t points, int32_t cash) override;
    void checkTarget() override;
    float getGroundClearance() override { return 2.0f; }
    void hitGround() override { impact(0, 0); }

    // Power 1 or 2; `frame` is the ship model's rotation, which the missile starts with.
    void launch(const Vector3& position, const Vector3& previousPosition, int power, const Matrix3& frame);

    ModelNode model;
    float inertia = 0.95f;
    float steerSpeed = 5.5f;
    Vector3 flightVelocity;  // the step displacement (the Shot velocity keeps the launch point)
    Node* target = nullptr;
    ParticleSystem smoke;
    ParticleSystem flame;
    uint8_t hadTarget = 0;
    uint8_t lost = 0;
    int32_t fadeCounter = 5;
    int32_t smokeDelay = 2;
};
