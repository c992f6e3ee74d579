#pragma once
#include <cstdint>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/Billboard.h"

// A timed mine: its blades spin ever faster and close in until it bursts into a star blast.
// Touching the ship removes it without a burst.
class BossMine : public Shot {
public:
    static constexpr int kPetals = 4;

    // The caller hands it to the game as a hostile actor, which deletes it once dead.
    static BossMine* create(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                            int32_t countdown);

    BossMine(const Vector3& position, const Vector3& velocity, const Vector3& acceleration, int32_t countdown);
    BossMine(const BossMine&) = delete;
    BossMine& operator=(const BossMine&) = delete;

    Node* getNode() override { return &centre; }
    void update() override;
    void kill() override { centre.dead = 1; }

    Billboard centre;
    Billboard petals[kPetals];
    int32_t initialCountdown;
    float glow = 0.0f;
    Vector3 acceleration;
    int32_t countdown;
    int32_t glowFalling = 0;
    std::vector<CollisionSphere> collision;
};
