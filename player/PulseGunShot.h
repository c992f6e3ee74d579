#pragma once
#include "player/BoltShot.h"
#include "player/RingPool.h"

// A pulse-gun bolt; its variant (1-7) picks damage and size.
class PulseGunShot : public BoltShot {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<PulseGunShot>& pool();
    // Takes the next pool element and launches it.
    static PulseGunShot* launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                                    const std::string& texture, int variant);

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int variant);
    void impact(int32_t points, int32_t cash) override;
    float getGroundClearance() override { return 6.0f; }
};
