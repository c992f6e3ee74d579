#pragma once
#include "player/BoltFlash.h"
#include "player/RingPool.h"

// The Mk2 machine gun's hit flash, sized by the bolt.
class Mk2Impact : public BoltFlash {
public:
    static constexpr int kPoolSize = 64;
    static RingPool<Mk2Impact>& pool();
};
