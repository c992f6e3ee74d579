#pragma once
#include "player/BoltFlash.h"

// The turret's and the sonic waves' flash: it jumps to twice its size, then darkens quickly.
class TurretImpact : public BoltFlash {
public:
    void update() override;
    // Restarts it at a point, white, half size 1.0.
    void start(const Vector3& position);
};
