#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "player/Projectile.h"
#include "player/RingPool.h"
#include "player/TorpedoNode.h"

// A glowing ball that runs ahead, homes on the nearest enemy and bursts into a TorpedoTrail on
// contact, on the ground or when its life runs out. It does no damage itself.
class PlasmaTorpedo : public Projectile {
public:
    static constexpr int kPoolSize = 32;
    static RingPool<PlasmaTorpedo>& pool();

    Node* getNode() override { return &node; }
    void update() override;
    void impact(int32_t points, int32_t cash) override;
    void checkTarget() override;
    void hitGround() override { impact(0, 0); }

    // Kind 0 small, 1 large.
    void launch(const Vector3& position, const Vector3& previousPosition, int kind);

    std::vector<CollisionSphere> spheres;
    TorpedoNode node;
    int32_t life = 80;
    int32_t kind = 0;

private:
    void burst();
};
