/*
 * Moves a billboard shot by its velocity, steers that velocity toward the ship and then runs the
 * box test. The acceleration goes to the base class, but this update never adds it.
 */
#include "world/AccelerateHomingShot.h"

#include <new>

AccelerateHomingShot::AccelerateHomingShot(const Vector3& position, const Vector3& velocity_,
                                           const Vector3& acceleration_, const ShotDefinition& definition,
                                           const std::string& texture)
    : BillboardShot(position, velocity_, acceleration_, definition, texture), steering(definition)
{
}

void AccelerateHomingShot::update()
{
    billboard.position += velocity;
    // Steering comes after the move, so a course change shows in the position from the next update
    // on.
    steering.steer(velocity, billboard.worldPosition, HomingSteering::shipPosition());
    boxTest(billboard.position);
}

AccelerateHomingShot* createAccelerateHomingShot(const Vector3& position, const Vector3& velocity,
                                                 const Vector3& acceleration, const ShotDefinition& definition,
                                                 const std::string& texture)
{
    // The nothrow form yields null when memory runs out, so callers must check the result.
    return new (std::nothrow) AccelerateHomingShot(position, velocity, acceleration, definition, texture);
}
