#pragma once
#include <cstdint>

#include "engine/Actor.h"
#include "engine/Vector3.h"

// An actor that moves by its velocity each step and hurts what it hits.
class Shot : public Actor {
public:
    // What an enemy shot does on touching the ground.
    enum CollisionKind : int32_t { kGroundNothing = 0, kGroundVanish = 1, kGroundExplode = 2, kGroundStarBurst = 3 };

    // Marks the node dead: the shot leaves the scene at the next purge.
    virtual void kill();
    // Builds the shot's own collision data; called when the shot is put into play.
    virtual void setupCollision() {}

    Vector3 velocity;  // per step
    int32_t damage = 0;
    int32_t collisionKind = kGroundNothing;
};
