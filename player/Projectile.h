#pragma once
#include <cstdint>

#include "engine/Shot.h"

// Everything the player's ship fires: a shot the collision pass and the game step talk to.
class Projectile : public Shot {
public:
    // The projectile touched an enemy; points and cash are the enemy's when the hit destroyed it.
    virtual void impact(int32_t points, int32_t cash);
    // Rebuilds the collision sphere from the current size.
    virtual void registerCollision() {}
    // Once a step after the collision pass: homing classes drop a dead target here.
    virtual void checkTarget() {}
    // The ground test: hitGround when y < clearance x radius + ground height.
    virtual float getGroundClearance() { return 3.5f; }
    virtual void hitGround() { kill(); }

    int32_t variant = 0;
};
