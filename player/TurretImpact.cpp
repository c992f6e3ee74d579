/*
 * Grows the flash by its grow step on each update until the half size reaches 2.0, then leaves the
 * rest to fadeOut.
 */
#include "player/TurretImpact.h"

void TurretImpact::start(const Vector3& position)
{
    BoltFlash::start(position, "impact_turret.tga", 1.0f, 1.0f, 0.3f);
}

void TurretImpact::update()
{
    if (sprite.halfSize < 2.0f) {
        sprite.halfSize += grow;
        return;
    }
    fadeOut();
}
