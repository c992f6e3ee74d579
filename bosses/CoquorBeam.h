#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "media/TintedBillboard.h"
#include "world/ShotDefinition.h"

// The warship's energy beam: it widens every step, fades after 20 steps and hurts the ship for
// its whole life; touching the ship does not stop it.
class CoquorBeam : public Shot {
public:
    static constexpr int kSpheres = 7;

    // The caller hands it to the game as a hostile actor, which deletes it once dead.
    static CoquorBeam* create(const Vector3& position, const Vector3& velocity, const ShotDefinition& definition,
                              const std::string& texture);

    CoquorBeam(const Vector3& position, const Vector3& velocity, const ShotDefinition& definition,
               const std::string& texture);
    CoquorBeam(const CoquorBeam&) = delete;
    CoquorBeam& operator=(const CoquorBeam&) = delete;

    Node* getNode() override { return &node; }
    void update() override;
    void kill() override {}
    // The seven spheres for the beam's starting width.
    virtual void buildCollision();

    float growth;
    int32_t age = 0;
    TintedBillboard node;
    std::vector<CollisionSphere> collision;
};
