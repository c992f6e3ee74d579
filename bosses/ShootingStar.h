#pragma once
#include <cstdint>

#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/Billboard.h"

// A glowing star that rises far behind the playfield, swings toward its target and bursts on the
// play plane. Only the burst hurts; the star itself never collides.
class ShootingStar : public Shot {
public:
    // The caller hands it to the game as a hostile actor.
    static ShootingStar* create(const Vector3& position, const Vector3& velocity, const Vector3& target);

    ShootingStar(const Vector3& position, const Vector3& velocity, const Vector3& target);
    ShootingStar(const ShootingStar&) = delete;
    ShootingStar& operator=(const ShootingStar&) = delete;

    Node* getNode() override { return &node; }
    void update() override;

    Vector3 target;
    Billboard node;
    int32_t pulseCount = 0;
    float pulseDirection = 0.05f;  // only the sign counts
};

// A star for the current game from a random point below the playfield, toward the target.
void spawnShootingStar(const Vector3& target);
