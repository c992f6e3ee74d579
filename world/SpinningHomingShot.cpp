/*
 * Moves a homing shot that also spins and grows. Each step adds the velocity, turns and grows the
 * quad, and only then bends the velocity, so a steering change first shows in the position one
 * step later.
 */
#include "world/SpinningHomingShot.h"

#include <new>

SpinningHomingShot::SpinningHomingShot(const Vector3& position, const Vector3& velocity_,
                                       const Vector3& acceleration_, const ShotDefinition& definition,
                                       const std::string& texture)
    : SpinningShot(position, velocity_, acceleration_, definition, texture), steering(definition)
{
}

void SpinningHomingShot::update()
{
    billboard.position += velocity;
    turn();
    // The quad grows but the hit spheres keep their first sizes.
    grow();
    steering.steer(velocity, billboard.worldPosition, HomingSteering::shipPosition());
    boxTest(billboard.position);
}

SpinningHomingShot* createSpinningHomingShot(const Vector3& position, const Vector3& velocity,
                                             const Vector3& acceleration, const ShotDefinition& definition,
                                             const std::string& texture)
{
    // A failed allocation yields null instead of throwing, so callers must test the result.
    return new (std::nothrow) SpinningHomingShot(position, velocity, acceleration, definition, texture);
}
