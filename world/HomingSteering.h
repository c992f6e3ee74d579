#pragma once
#include "engine/Vector3.h"
#include "world/ShotDefinition.h"

// How a homing enemy shot turns toward the ship: a fixed step per axis while its steering steps
// last, then it speeds up along its heading to its top speed.
struct HomingSteering {
    float step = 0.0f;     // the definition's acceleration y
    float topSpeed = 0.0f; // its acceleration z
    int stepsLeft = -1;    // its target_time

    explicit HomingSteering(const ShotDefinition& definition)
        : step(definition.acceleration.y), topSpeed(definition.acceleration.z), stepsLeft(definition.targetTime) {}

    void steer(Vector3& velocity, const Vector3& shot, const Vector3& target);

    // The world position of the player ship's node, or a far point when there is no ship.
    static Vector3 shipPosition();
};
