#pragma once
#include "player/BoltShot.h"
#include "player/RingPool.h"
#include "player/TurretImpact.h"

// A sonic wave: a bolt that swells as it travels, hits hard and can touch several enemies in one pass.
class SonicWave : public BoltShot {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<SonicWave>& pool();

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int level);
    // Centre (half width / 3, 0, 0), radius half height x 0.5.
    void registerCollision() override;
    void impact(int32_t points, int32_t cash) override;
    float getGroundClearance() override { return 1.8f; }

    int32_t level = 1;
    TurretImpact impactFlash;

protected:
    // Grows until its level's height, then rewrites the sphere.
    void flySphere() override;
};
