/*
 * Bends a homing shot's velocity toward its target on x and y, one step per call, then stretches
 * it by a fraction until top speed.
 */
#include "world/HomingSteering.h"

#include <cmath>

#include "engine/Globals.h"
#include "player/PlayerShip.h"

namespace {

// A target closer than one step leaves the speed alone, so the shot does not jitter about it. The
// speed can pass top by less than a step.
void steerAxis(float& v, float target, float shot, float step, float top)
{
    if (target >= shot + step && v < top)
        v += step;
    else if (target <= shot - step && v > -top)
        v -= step;
}

} // namespace

void HomingSteering::steer(Vector3& velocity, const Vector3& shot, const Vector3& target)
{
    if (stepsLeft > 0) {
        --stepsLeft;
        steerAxis(velocity.x, target.x, shot.x, step, topSpeed);
        steerAxis(velocity.y, target.y, shot.y, step, topSpeed);
    } else if (std::sqrt(velocity.lengthSquared()) < topSpeed) {
        velocity += velocity * step;
    }
}

Vector3 HomingSteering::shipPosition()
{
    if (gPlayerShip == nullptr)
        return Vector3(120.0f, 0.0f, 0.0f);
    return gPlayerShip->getNode()->worldPosition;
}
