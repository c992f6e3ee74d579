#pragma once
#include "player/BoltFlash.h"
#include "player/RingPool.h"

// The flash of a diagonal side-shoot bolt.
class SideShootFrontImpact : public BoltFlash {
public:
    static constexpr int kPoolSize = 24;
    static RingPool<SideShootFrontImpact>& pool();
};
