#pragma once
#include "engine/Vector3.h"
#include "media/SpriteEffect.h"

// 32 sprite effects taken in turn, built on first use and kept until exit.
class SpriteEffectPool {
public:
    static constexpr int kSize = 32;

    // The next slot in the ring; the first call builds the pool.
    static SpriteEffect& next();
    static SpriteEffect& entry(int index);
    static int currentIndex() { return index_; }

private:
    static SpriteEffect* pool_;
    static int index_;
};

// A photon impact copied into the next pool slot. The caller hands it to GameState::addEffect.
SpriteEffect* spawnPhotonBoom(const Vector3& position, int weaponLevel);
