/*
 * Adds spin to a growing shot and builds its hit spheres. The base step runs first, then the
 * billboard turns by the current spin, which afterwards changes by a fixed amount, so the first
 * turn uses the definition's rate unaltered.
 */
#include "world/SpinningShot.h"

#include <algorithm>
#include <new>

SpinningShot::SpinningShot(const Vector3& position, const Vector3& velocity_, const Vector3& acceleration_,
                           const ShotDefinition& definition, const std::string& texture)
    : ResizableShot(position, velocity_, acceleration_, definition, texture),
      spin(definition.rotate), spinChange(definition.accelerateRotate)
{
}

void SpinningShot::update()
{
    ResizableShot::update();
    turn();
}

void SpinningShot::turn()
{
    billboard.rotation.rotateZ(spin);
    spin += spinChange;
}

void SpinningShot::setupCollision()
{
    const float w = billboard.halfWidth;
    const float h = billboard.halfHeight;
    const float r = std::max(w, h);
    spheres.clear();
    CollisionSphere root;
    root.centre = Vector3(0.0f, 0.0f, 0.0f);
    root.radius = r;
    root.triangle = -1;
    spheres.push_back(root);
    sphereLayout = 1;
    // A quad at least twice as wide as high gets two more spheres along its length: with w = 4 and
    // h = 1 the root has radius 4 and the halves have radius 2 at x = 2 and -2.
    if (2.0f * h <= w) {
        for (float x : {w / 2.0f, -w / 2.0f}) {
            CollisionSphere half;
            half.centre = Vector3(x, 0.0f, 0.0f);
            half.radius = r / 2.0f;
            half.triangle = -1;
            spheres.push_back(half);
        }
        sphereLayout = 2;
    }
    billboard.collisionSpheres = &spheres;
    billboard.collidable = 1;
}

SpinningShot* createSpinningShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                 const ShotDefinition& definition, const std::string& texture)
{
    return new (std::nothrow) SpinningShot(position, velocity, acceleration, definition, texture);
}
