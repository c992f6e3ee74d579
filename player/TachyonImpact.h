#pragma once
#include "player/BoltFlash.h"
#include "player/RingPool.h"

// The tachyon gun's hit flash.
class TachyonImpact : public BoltFlash {
public:
    static constexpr int kPoolSize = 128;
    static RingPool<TachyonImpact>& pool();
};
