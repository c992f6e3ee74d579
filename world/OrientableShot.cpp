/*
 * Extends the resizable shot's step with a turn: once the base update is done, the quad is aligned
 * with the current velocity.
 */
#include "world/OrientableShot.h"

#include <new>

OrientableShot::OrientableShot(const Vector3& position, const Vector3& velocity_, const Vector3& acceleration_,
                               const ShotDefinition& definition, const std::string& texture)
    : ResizableShot(position, velocity_, acceleration_, definition, texture)
{
}

void OrientableShot::update()
{
    ResizableShot::update();
    face();
}

void OrientableShot::face()
{
    // faceVelocity turns the matrix it is given, so without this reset the angles would add up
    // from step to step.
    billboard.rotation.setIdentity();
    faceVelocity(billboard.rotation, velocity);
}

OrientableShot* createOrientableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                     const ShotDefinition& definition, const std::string& texture)
{
    return new (std::nothrow) OrientableShot(position, velocity, acceleration, definition, texture);
}
