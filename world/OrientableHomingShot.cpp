/*
 * Moves a growing shot, turns its quad along its flight and then bends its velocity toward the
 * ship. update runs these steps itself instead of calling the base update, which would also resize
 * the hit spheres.
 */
#include "world/OrientableHomingShot.h"

#include <new>

OrientableHomingShot::OrientableHomingShot(const Vector3& position, const Vector3& velocity_,
                                           const Vector3& acceleration_, const ShotDefinition& definition,
                                           const std::string& texture)
    : OrientableShot(position, velocity_, acceleration_, definition, texture), steering(definition)
{
}

void OrientableHomingShot::update()
{
    billboard.position += velocity;
    // The quad grows but the hit spheres keep their first sizes.
    grow();
    face();
    // Steering comes after the move, so the new direction counts from the next step.
    steering.steer(velocity, billboard.worldPosition, HomingSteering::shipPosition());
    boxTest(billboard.position);
}

OrientableHomingShot* createOrientableHomingShot(const Vector3& position, const Vector3& velocity,
                                                 const Vector3& acceleration, const ShotDefinition& definition,
                                                 const std::string& texture)
{
    // Gives null when memory runs out, so callers must check.
    return new (std::nothrow) OrientableHomingShot(position, velocity, acceleration, definition, texture);
}
