#pragma once
#include "player/BoltShot.h"
#include "player/RingPool.h"

// A broad photon-cannon bolt; its variant (1-6) picks damage and size, its roll leans it into the fan.
class PhotonShot : public BoltShot {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<PhotonShot>& pool();
    static PhotonShot* launchNext(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                                  const std::string& texture, int variant, float roll);

    void launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                const std::string& texture, int variant, float roll);
    void impact(int32_t points, int32_t cash) override;
    float getGroundClearance() override { return 2.5f; }
};
