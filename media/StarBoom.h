#pragma once
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "engine/Vector3.h"
#include "media/TintedBillboard.h"

// A growing star flash with a wider ring around it; it hurts the ship until its flash has faded.
class StarBoom : public Shot {
public:
    // The caller hands it to the game as a hostile actor, which deletes it once dead.
    static StarBoom* create(const Vector3& position, const Vector3& velocity, const Vector3& acceleration);

    StarBoom(const Vector3& position, const Vector3& velocity, const Vector3& acceleration);
    StarBoom(const StarBoom&) = delete;
    StarBoom& operator=(const StarBoom&) = delete;

    Node* getNode() override { return &flash; }
    void update() override;
    void kill() override {}

    TintedBillboard flash;
    TintedBillboard ring;
    Vector3 acceleration;
    std::vector<CollisionSphere> spheres;
};
