#pragma once
#include "player/BoltShot.h"
#include "player/RingPool.h"

// A tachyon streak, rolled onto its flight direction; its variant (1-4) picks damage and size.
class TachyonShot : public BoltShot {
public:
    static constexpr int kPoolSize = 92;
    static RingPool<TachyonShot>& pool();
    static TachyonShot* launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                                   float roll, const std::string& texture, int variant);

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity, float roll,
                const std::string& texture, int variant);
    // At launch the sphere covers the whole streak; from the first step on it is the default one.
    void registerCollision() override;
    void impact(int32_t points, int32_t cash) override;
    // Falling bolts keep farther from the ground.
    float getGroundClearance() override { return velocity.y < 0.0f ? 3.0f : 1.25f; }
};
