#pragma once
#include <vector>

#include "engine/Actor.h"
#include "engine/CollisionSphere.h"
#include "media/Billboard.h"
#include "player/BonusKind.h"

// A glowing token drifting left from the right edge until the ship picks it up.
class Bonus : public Actor {
public:
    explicit Bonus(int kind);

    Node* getNode() override { return &core; }
    void update() override;
    // The ship touched it: the reward, then the token is gone.
    virtual void collect();

    Billboard core;
    Billboard middle;
    Billboard outer;
    int kind;
    std::vector<CollisionSphere> spheres;
};
