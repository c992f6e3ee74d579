/*
 * Turns a velocity toward a target and applies it: with blend 0.9 and speed 2, the aim adds 0.2
 * per step.
 */
#include "bosses/MotionRecord.h"

#include "engine/Node.h"

void steer(MotionRecord& motion)
{
    if (motion.target) {
        Vector3 aim = motion.target->worldPosition - motion.node->worldPosition;
        if (!aim.isZero())
            aim.normalize();
        const float pull = (1.0f - motion.blend) * motion.speed;
        motion.direction = motion.direction * motion.blend + aim * pull;
    }
    motion.node->position += motion.direction;
}
