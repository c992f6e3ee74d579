/*
 * Flies a homing arm until its lifetime runs out, it comes near the ship or it is shot down. All
 * three cases end as a lifetime of zero, so one branch of update() makes the explosion and marks
 * the node dead.
 */
#include "bosses/DesertBossArm.h"

#include "bosses/DesertBoss.h"
#include "engine/Globals.h"
#include "engine/Shot.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

DesertBossArm::DesertBossArm() : Enemy(kHitPoints) {}

DesertBossArm::~DesertBossArm() { --DesertBoss::liveArms; }

void DesertBossArm::update()
{
    if (gGame && gGame->ship) {
        const Vector3 gap = gGame->ship->getNode()->worldPosition - node.worldPosition;
        // Squared distance: closer than 2 units, the arm bursts in this same step.
        if (gap.lengthSquared() < 4.0f)
            lifetime = 0;
    }
    if (lifetime <= 0) {
        if (gGame)
            gGame->spawnExplosion(node.worldPosition, 4, true);
        node.dead = 1;
        return;
    }
    // Launched at the arm's place on the body, it sinks into the play plane.
    float& z = node.position.z;
    if (z > 0.5f)
        z -= 0.5f;
    else if (z < -0.5f)
        z += 0.5f;
    else
        z = 0.0f;
    steer(motion);
    --lifetime;
    node.rotation.pointAlong(motion.direction);
}

bool DesertBossArm::takeDamage(Shot& shot)
{
    hitPoints -= shot.damage;
    return hitPoints < 1;
}

void DesertBossArm::onDestroyed()
{
    lifetime = 0;
    node.collidable = 0;
}
