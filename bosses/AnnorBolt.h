#pragma once
#include <string>
#include <vector>

#include "bosses/PlasmaTrail.h"
#include "engine/CollisionSphere.h"
#include "engine/Shot.h"

// A blue bolt of the final boss: it wanders off in a random direction, homes on the ship for a
// while, then flies straight on. Touching the ship does not stop it.
class AnnorBolt : public Shot {
public:
    explicit AnnorBolt(int difficulty);

    Node* getNode() override { return &trail; }
    // The flight is the node's own update; here only the leaving of the field.
    void update() override;
    void kill() override {}
    // Every point of the tail at the launch point.
    void resetTrail(const Vector3& at);

    PlasmaTrail trail;

protected:
    struct Launch {
        const char* texture;
        float width;
        int countdown;
        float blend;
        float speed;
        Vector3 velocity;
        std::vector<CollisionSphere>* spheres;
    };
    explicit AnnorBolt(const Launch& launch);

private:
    static Launch boltLaunch(int difficulty);
};

// Shared by every bolt, built on the first launch and kept until exit.
extern std::vector<CollisionSphere> annorBoltSpheres;
