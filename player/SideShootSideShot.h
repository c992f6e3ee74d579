#pragma once
#include "player/FixedSphereBolt.h"
#include "player/RingPool.h"

// A side-shoot bolt fired straight up or down; it grows and strengthens with the level.
class SideShootSideShot : public FixedSphereBolt {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<SideShootSideShot>& pool();

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int level);
    // Centre 0, radius half height / 1.1.
    void registerCollision() override;
    void impact(int32_t points, int32_t cash) override;
    float getGroundClearance() override { return 3.9f; }

    int32_t level = 1;
};
