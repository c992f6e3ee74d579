#pragma once
#include "player/BoltFlash.h"
#include "player/RingPool.h"

// The flash of a side-shoot bolt fired up or down.
class SideShootSideImpact : public BoltFlash {
public:
    static constexpr int kPoolSize = 24;
    static RingPool<SideShootSideImpact>& pool();
};
