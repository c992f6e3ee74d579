/*
 * Declares a billboard shot that carries its own steering state and replaces the base update, plus
 * a factory that allocates one on the heap.
 */
#pragma once
#include "world/BillboardShot.h"
#include "world/HomingSteering.h"

// A plain enemy shot that steers toward the ship instead of accelerating.
class AccelerateHomingShot : public BillboardShot {
public:
    AccelerateHomingShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                         const ShotDefinition& definition, const std::string& texture);

    void update() override;

    // Built from the same definition as the base shot, and used on every update to bend the
    // velocity.
    HomingSteering steering;
};

AccelerateHomingShot* createAccelerateHomingShot(const Vector3& position, const Vector3& velocity,
                                                 const Vector3& acceleration, const ShotDefinition& definition,
                                                 const std::string& texture);
