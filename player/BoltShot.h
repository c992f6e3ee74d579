#pragma once
#include <string>
#include <vector>

#include "engine/CollisionSphere.h"
#include "media/Billboard.h"
#include "player/Projectile.h"

// A gun bolt: a camera-facing billboard in the additive bucket that flies by its velocity and dies
// beyond its class's bounds. By default its one collision sphere sits a third of its half width
// ahead of its centre and is rewritten every step; classes change the sphere rule and the bounds.
class BoltShot : public Projectile {
public:
    Node* getNode() override { return &body; }
    // Moves by the velocity, applies the sphere rule, dies beyond the class's bounds.
    void update() override;
    // The default sphere: centre (half width / 3, 0, 0), radius half height x 2/3.
    void registerCollision() override;

    Billboard body;
    std::vector<CollisionSphere> spheres;

protected:
    // What a step of flight does to the sphere (and the size); the default rewrites it as registerCollision.
    virtual void flySphere();
    // One sphere of this centre and radius in the body's frame, the body pointing at it.
    void setSphere(const Vector3& centre, float radius);
    // A fresh billboard of the given half extents at the muzzle, textured, in the additive bucket.
    void resetBody(float halfWidth, float halfHeight, const Vector3& position, const Vector3& previousPosition,
                   const std::string& texture);
    // Rolls the bolt about its own third axis; the previous rotation follows so it does not swing in.
    void tilt(float angle);
    // Ends the flight on a hit: no further contact in this collision pass.
    void endFlight();

    // Strict bounds: a bolt exactly on one lives on.
    float boundX = 38.0f;
    float boundY = 27.5f;
};
