/*
 * Moves a trail projectile and records its path. home() steers it while the countdown lasts, then
 * its last direction carries it on, and each step ends by shifting the history and writing its
 * newest points.
 */
#include "bosses/PlasmaTrail.h"

#include <cmath>

#include "media/RenderBucket.h"

PlasmaTrail::PlasmaTrail() {
    bucket = RenderBucket::Additive;
    alpha = 1.0f;
    motion.node = this;
}

void PlasmaTrail::home() {
    if (!motion.target)
        return;
    Vector3 dir = motion.target->worldPosition - motion.node->worldPosition;
    if (!dir.isZero())
        dir.normalize();
    motion.direction = motion.direction * motion.blend + dir * ((1.0f - motion.blend) * motion.speed);
    position += motion.direction;
}

void PlasmaTrail::update() {
    if (homingCountdown > 0) {
        home();
        --homingCountdown;
    } else {
        const float length = std::sqrt(motion.direction.lengthSquared());
        if (length >= 0.001f) {
            // Growth stops once speed is reached, possibly a little above it: with speed 2, a
            // length of 1.9 becomes 2.28 and stays there.
            if (length < motion.speed)
                motion.direction.scale(1.2f);
            position += motion.direction;
        } else {
            // Stopped dead: take a push toward the target and double it.
            home();
            motion.direction.scale(2.0f);
        }
    }
    // Older points lie toward the front; the last four entries are spaced evenly between
    // previousPosition and the new position.
    for (int i = 0; i < kHistory - pointsPerStep; ++i)
        history[i] = history[i + pointsPerStep];
    const Vector3& from = previousPosition;
    history[kHistory - 1] = position;
    history[kHistory - 2] = position * 0.75f + from * 0.25f;
    history[kHistory - 3] = (position + from) * 0.5f;
    history[kHistory - 4] = position * 0.25f + from * 0.75f;
}
