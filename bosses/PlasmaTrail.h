#pragma once
#include <cstdint>

#include "bosses/MotionRecord.h"
#include "player/TorpedoNode.h"

// The node of the boss's trail projectiles: it homes on its target for a while, then flies straight,
// and draws the same fading tail as the player's torpedoes.
class PlasmaTrail : public TorpedoNode {
public:
    PlasmaTrail();

    void update() override;

    MotionRecord motion;
    int32_t homingCountdown = 0;

private:
    // One blend of the direction toward the target, and the move.
    void home();
};
