#pragma once
#include <string>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Shot.h"
#include "media/Billboard.h"
#include "world/ShotDefinition.h"

// An enemy shot: a camera-facing quad that flies with a constant acceleration.
class BillboardShot : public Shot {
public:
    BillboardShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                  const ShotDefinition& definition, const std::string& texture);

    Node* getNode() override { return &billboard; }
    void update() override;
    void setupCollision() override;
    // What the shot does on touching the ground, by its collision kind.
    void hitGround() { groundReaction(*this); }
    // The same for any enemy shot or hostile shot of the game's list.
    static void groundReaction(Shot& shot);

    Billboard billboard;
    Vector3 acceleration;
    std::vector<CollisionSphere> spheres;

protected:
    // Marks the shot dead once `p` lies outside the play box.
    void boxTest(const Vector3& p);
};

BillboardShot* createBillboardShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                   const ShotDefinition& definition, const std::string& texture);
