/*
 * Turns the node about Z, then X, then Y, skipping spins smaller than 0.001, and marks it dead
 * past x = -170.
 */
#include "world/SpinningMeshNode.h"

#include <cmath>

void SpinningMeshNode::update() {
    if (std::fabs(spinThird) >= kMinSpin)
        rotation.rotateZ(spinThird);
    if (std::fabs(spinFirst) >= kMinSpin)
        rotation.rotateX(spinFirst);
    if (std::fabs(spinSecond) >= kMinSpin)
        rotation.rotateY(spinSecond);
    if (position.x < kLeftBound)
        dead = 1;
}
