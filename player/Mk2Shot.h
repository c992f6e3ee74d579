#pragma once
#include "player/BoltShot.h"
#include "player/RingPool.h"

// A Mk2 machine-gun bolt; its variant (1-3) picks damage, size and flash size.
class Mk2Shot : public BoltShot {
public:
    static constexpr int kPoolSize = 32;
    static RingPool<Mk2Shot>& pool();
    static Mk2Shot* launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                               const std::string& texture, int variant);

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int variant);
    void impact(int32_t points, int32_t cash) override;
};
