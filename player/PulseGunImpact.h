#pragma once
#include "player/BoltFlash.h"
#include "player/RingPool.h"

// The pulse gun's hit flash ("gunboom.tga").
class PulseGunImpact : public BoltFlash {
public:
    static constexpr int kPoolSize = 32;
    static RingPool<PulseGunImpact>& pool();
};
