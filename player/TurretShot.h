#pragma once
#include "player/FixedSphereBolt.h"
#include "player/RingPool.h"
#include "player/TurretImpact.h"

// The turret's aimed bolt; it keeps its sphere from launch and carries its own flash.
class TurretShot : public FixedSphereBolt {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<TurretShot>& pool();
    // Takes the next bolt of the pool and starts it along `aim` with the size of row `sizeIndex` (level - 1).
    static TurretShot* launch(const Vector3& position, const Vector3& previousPosition, const Vector3& aim,
                              int sizeIndex);

    // The launch keeps the sphere itself.
    void registerCollision() override {}
    void impact(int32_t points, int32_t cash) override;

    TurretImpact impactFlash;
};
