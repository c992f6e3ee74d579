/*
 * Grows an enemy shot's quad each step and fits its hit spheres to the new half width.
 * setupCollision picks the spheres from the starting shape and notes the choice in sphereLayout,
 * which resizeSpheres later reads to know what each index holds.
 */
#include "world/ResizableShot.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const float kPi = 3.1415927f;

CollisionSphere sphereAt(float x, float radius)
{
    CollisionSphere s;
    s.centre = Vector3(x, 0.0f, 0.0f);
    s.radius = radius;
    s.triangle = -1;
    return s;
}

} // namespace

ResizableShot::ResizableShot(const Vector3& position, const Vector3& velocity_, const Vector3& acceleration_,
                             const ShotDefinition& definition, const std::string& texture)
    : BillboardShot(position, velocity_, acceleration_, definition, texture),
      growthX(definition.changeSizeX), growthY(definition.changeSizeY), sphereLayout(1)
{
    faceVelocity(billboard.rotation, velocity);
    // Without this copy the first frame would blend from an unturned quad.
    billboard.previousRotation = billboard.rotation;
}

void ResizableShot::faceVelocity(Matrix3& rotation, const Vector3& v)
{
    if (v.x == 0.0f)
        return;
    // atan covers only half a circle, so flight to the right gets a further half turn. Velocity
    // (-1, 0) gives no turn, as the left edge already leads; (1, 1) gives 45 + 180 = 225 degrees.
    float angle = std::atan(v.y / v.x);
    if (v.x > 0.0f)
        angle += kPi;
    rotation.rotateZ(angle);
}

void ResizableShot::update()
{
    BillboardShot::update();
    grow();
    resizeSpheres();
}

void ResizableShot::grow()
{
    billboard.halfWidth += growthX;
    billboard.halfHeight += growthY;
}

void ResizableShot::resizeSpheres()
{
    if (spheres.empty())
        return;
    const float w = billboard.halfWidth;
    // With w = 6 the root gets radius 4, the halves radius 2 at x = 2 and -2, and the quarters
    // radius 1 at 3, 1, -3 and -1.
    spheres[0].radius = 2.0f * w / 3.0f;
    if ((sphereLayout == 2 || sphereLayout == 4) && spheres.size() >= 3) {
        spheres[1] = sphereAt(w / 3.0f, w / 3.0f);
        spheres[2] = sphereAt(-w / 3.0f, w / 3.0f);
    }
    if (sphereLayout == 4 && spheres.size() >= 7) {
        spheres[3] = sphereAt(w / 2.0f, w / 6.0f);
        spheres[4] = sphereAt(w / 6.0f, w / 6.0f);
        spheres[5] = sphereAt(-w / 2.0f, w / 6.0f);
        spheres[6] = sphereAt(-w / 6.0f, w / 6.0f);
    }
}

void ResizableShot::setupCollision()
{
    const float w = billboard.halfWidth;
    const float h = billboard.halfHeight;
    const float r = std::max(w, h);
    spheres.clear();
    spheres.push_back(sphereAt(0.0f, r));
    sphereLayout = 1;
    // Wide quads get extra spheres along x: half sizes 6 by 3 pass, 6 by 4 keep the single one.
    // The push order must stay root, halves, quarters, because resizeSpheres addresses them by
    // index.
    if (2.0f * h <= w) {
        spheres.push_back(sphereAt(w / 2.0f, r / 2.0f));
        spheres.push_back(sphereAt(-w / 2.0f, r / 2.0f));
        spheres.push_back(sphereAt(w / 2.0f, r / 6.0f));
        spheres.push_back(sphereAt(w / 6.0f, r / 6.0f));
        spheres.push_back(sphereAt(-w / 2.0f, r / 6.0f));
        spheres.push_back(sphereAt(-w / 6.0f, r / 6.0f));
        sphereLayout = 4;
    }
    billboard.collisionSpheres = &spheres;
    billboard.collidable = 1;
}

ResizableShot* createResizableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                   const ShotDefinition& definition, const std::string& texture)
{
    return new (std::nothrow) ResizableShot(position, velocity, acceleration, definition, texture);
}
