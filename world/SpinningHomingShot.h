/*
 * Joins the spin and growth of its base to a steering object; its update replaces the base step
 * entirely rather than extending it, so changes to the base update do not reach this class.
 */
#pragma once
#include "world/HomingSteering.h"
#include "world/SpinningShot.h"

// A growing, spinning enemy shot that steers toward the ship.
class SpinningHomingShot : public SpinningShot {
public:
    SpinningHomingShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                       const ShotDefinition& definition, const std::string& texture);

    void update() override;

    HomingSteering steering;
};

SpinningHomingShot* createSpinningHomingShot(const Vector3& position, const Vector3& velocity,
                                             const Vector3& acceleration, const ShotDefinition& definition,
                                             const std::string& texture);
