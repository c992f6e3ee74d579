/*
 * Adds speed to z at each update and marks itself dead once past kPastCamera.
 */
#include "frontend/ParadeModel.h"

void ParadeModel::update() {
    SpinningMeshNode::update();
    position.z += speed;
    if (position.z > kPastCamera)
        dead = 1;
}
