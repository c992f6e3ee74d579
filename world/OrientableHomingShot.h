/*
 * Declares a shot that replaces the base update with one that also steers, and a function that
 * creates it.
 */
#pragma once
#include "world/HomingSteering.h"
#include "world/OrientableShot.h"

// A growing enemy shot that faces its flight and steers toward the ship.
class OrientableHomingShot : public OrientableShot {
public:
    OrientableHomingShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                         const ShotDefinition& definition, const std::string& texture);

    void update() override;

    // Built from the shot's definition; update passes it the velocity to change.
    HomingSteering steering;
};

// The result is null if the allocation fails.
OrientableHomingShot* createOrientableHomingShot(const Vector3& position, const Vector3& velocity,
                                                 const Vector3& acceleration, const ShotDefinition& definition,
                                                 const std::string& texture);
