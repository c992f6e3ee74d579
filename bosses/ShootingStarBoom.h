#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/TintedBillboard.h"

// The burst of a shooting star: a flash that hurts while it is bright and a widening ring.
// A hit on the ship does not remove it.
class ShootingStarBoom : public Shot {
public:
    // The caller hands it to the game as a hostile actor.
    static ShootingStarBoom* create(const Vector3& position);

    explicit ShootingStarBoom(const Vector3& position);
    ShootingStarBoom(const ShootingStarBoom&) = delete;
    ShootingStarBoom& operator=(const ShootingStarBoom&) = delete;

    Node* getNode() override { return &flash; }
    void update() override;
    void kill() override {}

    TintedBillboard flash;
    TintedBillboard ring;
    std::vector<CollisionSphere> collision;
};
