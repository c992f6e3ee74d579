#pragma once
#include "player/FixedSphereBolt.h"
#include "player/RingPool.h"

// A diagonal side-shoot bolt, the same at every level.
class SideShootFrontShot : public FixedSphereBolt {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<SideShootFrontShot>& pool();
    // Takes the next bolt of the pool and launches it.
    static SideShootFrontShot* launchNext(const Vector3& position, const Vector3& previousPosition,
                                          const Vector3& velocity, const std::string& texture, int level);

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int level);
    // Centre 0, radius the smaller half extent.
    void registerCollision() override;
    void impact(int32_t points, int32_t cash) override;
    float getGroundClearance() override { return 3.4f; }

    int32_t level = 1;
};
