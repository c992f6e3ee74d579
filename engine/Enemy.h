#pragma once
#include <cstdint>

#include "engine/Actor.h"

class Shot;

// An actor the player can shoot, count and be paid for.
class Enemy : public Actor {
public:
    explicit Enemy(int32_t hitPoints);

    // Counts toward the stage's spawned and killed totals.
    virtual bool isCounted();
    // Homing weapons may choose it.
    virtual bool isTargetable();
    // Subtracts the shot's damage; true exactly once, on the hit that destroys the enemy.
    virtual bool takeDamage(Shot& shot) = 0;
    // Once, after takeDamage answered true and the kill was counted.
    virtual void onDestroyed() = 0;
    virtual int32_t getCash() = 0;
    virtual int32_t getPoints() = 0;

    int32_t hitPoints;
    int32_t immunitySteps = 0;
};
