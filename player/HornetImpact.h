#pragma once
#include "engine/Actor.h"
#include "media/Sprite.h"
#include "player/RingPool.h"

// The small flash of a hornet's hit, in the hornet's colour: it grows for 4 steps and fades over 8.
class HornetImpact : public Actor {
public:
    static constexpr int kPoolSize = 512;
    static RingPool<HornetImpact>& pool();
    // Starts the next flash of the pool at a point.
    static HornetImpact* spawn(const Vector3& position, int colour);

    Node* getNode() override { return &sprite; }
    void update() override;

    int counter = 0;
    Sprite sprite;
};
