/*
 * Each tick lists the enemy shots and ships as hazards, chooses a height and column to aim for,
 * and scores nine constant stick directions by moving the ship against the hazards. The cheapest
 * direction stays in moveX, moveY and cornered, which the stick and bomb queries read until the
 * next tick.
 */
#include "support/Pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Actor.h"
#include "engine/CollisionSphere.h"
#include "engine/Enemy.h"
#include "engine/Node.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

int Pilot::stageStepLimit(int stage)
{
    // A stage lasts two to four minutes; the warship (2-3) and the gatekeeper (the last) hold out
    // longer: the one flies its whole opening run before it can die, the other shares ten million
    // points among its parts.
    const int minutes = stage == 8 || stage == 12 ? 7 : 4;
    // At 20 steps a second, 4 minutes are 4800 steps and 7 minutes 8400.
    return minutes * 60 * 20;
}

void Pilot::tick()
{
    ++t;
    hazards.clear();
    for (Actor* shot : game.enemyShots)
        addHazard(*shot->getNode());
    for (Enemy* enemy : game.enemies)
        addHazard(*enemy->getNode());
    const Node& node = *ship.getNode();
    const Vector3 at = node.position;
    const float shipRadius = reach(node) > 0.0f ? reach(node) : 2.0f;

    float aimY = 4.0f;
    float aimDx = 1e9f;
    for (Enemy* enemy : game.targets) {
        const Vector3 p = enemy->getNode()->worldPosition;
        // The nearest target more than 6 units ahead wins; without one the aim stays at height 4.
        if (p.x - at.x > 6.0f && p.x - at.x < aimDx) {
            aimDx = p.x - at.x;
            aimY = p.y;
        }
    }
    // A triangle wave of 80 steps: phase 0 shifts the aim by -4, phase 40 by +4.
    const int phase = static_cast<int>(t % 80);
    aimY += static_cast<float>(phase < 40 ? phase - 20 : 60 - phase) * 0.2f;
    const float homeX = (t / 200) % 2 == 0 ? -18.0f : -8.0f;
    const float bottom = game.ground == &game.nullGround ? -22.0f : -13.6f;

    float best = 1e30f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            float danger = 0.0f;
            Vector3 p = at;
            for (int k = 1; k <= kLookAhead; ++k) {
                p.x = std::min(30.0f, std::max(-30.0f, p.x + 1.5f * dx));
                p.y = std::min(22.0f, std::max(bottom, p.y + 1.5f * dy));
                for (const Hazard& h : hazards) {
                    const Vector3 q = h.at + h.velocity * static_cast<float>(k);
                    const float gap = std::sqrt((q - p).lengthSquared()) - shipRadius - h.radius;
                    // Near steps weigh more: a gap of 0.5 costs 100 at step 1 but only 5 at step
                    // 20.
                    if (gap < 1.5f)
                        danger += (1.5f - gap) * 100.0f / static_cast<float>(k);
                }
            }
            const float cost = danger + std::fabs(p.y - aimY) + 0.5f * std::fabs(p.x - homeX);
            if (cost < best) {
                best = cost;
                moveX = dx;
                moveY = dy;
                cornered = danger > 150.0f;
            }
        }
}

float Pilot::reach(const Node& node)
{
    if (!node.collidable || !node.collisionSpheres || node.collisionSpheres->empty())
        return -1.0f;
    // The centre's distance from the node plus the radius holds the root sphere however the node
    // is turned.
    const CollisionSphere& root = (*node.collisionSpheres)[0];
    return std::sqrt(root.centre.lengthSquared()) + root.radius;
}

void Pilot::addHazard(const Node& node)
{
    const float radius = reach(node);
    if (radius < 0.0f)
        return;
    // A child's position is relative to its parent, so its world position is used and it is taken
    // to stand still.
    if (node.parent)
        hazards.push_back({node.worldPosition, Vector3(), radius});
    else
        hazards.push_back({node.position, node.position - node.previousPosition, radius});
}
