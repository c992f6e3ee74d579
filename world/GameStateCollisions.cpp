// The game's one collision pass: who hurts whom, who dies, who is paid, where a queued bonus drops.
#include <cmath>
#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Enemy.h"
#include "engine/Shot.h"
#include "player/Bonus.h"
#include "player/PlayerShip.h"
#include "player/Projectile.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"
#include "world/GroundBase.h"

namespace {

// The radius of a node's root sphere, or a negative value for a node without spheres.
float rootRadius(const Node& node)
{
    if (node.collisionSpheres == nullptr || node.collisionSpheres->empty())
        return -1.0f;
    return (*node.collisionSpheres)[0].radius;
}

// True when the node's sphere dips below the ground by the given clearance.
bool touchesGround(GroundBase& ground, const Node& node, float clearance)
{
    if (!node.collidable)
        return false;
    const float radius = rootRadius(node);
    if (radius < 0.0f)
        return false;
    const float h = ground.getHeight(node.worldPosition.x, node.worldPosition.z + 2.0f);
    return node.worldPosition.y < h + clearance * radius;
}

// Where a node's sphere tree can reach: its world position and the root sphere's far side. World
// matrices only turn and move, so no sphere of the tree lies outside it. A cheap test that
// skips only pairs the full sphere test would answer false for.
struct Reach {
    Vector3 at;
    float radius = -1.0f;  // negative: the node cannot collide

    explicit Reach(const Node& node)
    {
        if (!node.collidable || node.collisionSpheres == nullptr || node.collisionSpheres->empty())
            return;
        const CollisionSphere& root = (*node.collisionSpheres)[0];
        at = node.worldPosition;
        radius = std::sqrt(root.centre.lengthSquared()) + root.radius;
    }

    bool mayTouch(const Reach& other) const
    {
        if (radius < 0.0f || other.radius < 0.0f)
            return false;
        const float reach = (radius + other.radius) * 1.001f + 0.001f;  // float slack
        const float dx = at.x - other.at.x;
        if (dx > reach || dx < -reach)
            return false;
        return (at - other.at).lengthSquared() <= reach * reach;
    }
};

} // namespace

void GameState::checkCollisions()
{
    Node* shipNode = ship != nullptr ? ship->getNode() : nullptr;

    // 1. Enemy shots and hostile actors against the ship.
    if (shipNode != nullptr && playerInvulnerable == 0 && stageClearTimer == -1) {
        for (size_t i = 0; i < enemyShots.size(); ++i) {
            Actor* actor = enemyShots[i];
            if (!shipNode->collide(*actor->getNode()))
                continue;
            if (Shot* shot = dynamic_cast<Shot*>(actor))
                shot->kill();
            ship->hit();
        }
    }

    // 2. Player shots against enemies; the loops go on after a hit or a kill.
    // Reaches are refreshed after every contact, which may move or disarm either side.
    static std::vector<Reach> shotReach;
    shotReach.clear();
    for (size_t i = 0; i < enemies.size(); ++i) {
        Enemy* enemy = enemies[i];
        Reach enemyReach(*enemy->getNode());
        for (size_t j = 0; j < playerShots.size(); ++j) {
            Projectile* shot = playerShots[j];
            while (shotReach.size() <= j)
                shotReach.emplace_back(*playerShots[shotReach.size()]->getNode());
            if (!enemyReach.mayTouch(shotReach[j]))
                continue;
            if (!enemy->getNode()->collideSpheres(*shot->getNode()))
                continue;
            const bool destroyed = enemy->takeDamage(*shot);
            if (!destroyed) {
                shot->impact(0, 0);
                enemyReach = Reach(*enemy->getNode());
                shotReach[j] = Reach(*shot->getNode());
                continue;
            }
            if (enemy->isCounted())
                ++killed;
            enemy->onDestroyed();
            shot->impact(enemy->getPoints(), enemy->getCash());
            // 3. A queued bonus drops at a kill inside the drop zone.
            const Vector3 at = enemy->getNode()->position;
            if (!pendingBonuses.empty() && at.x >= -5.0f && at.y >= -13.6f && at.y <= 22.0f) {
                Bonus* bonus = pendingBonuses.front();
                pendingBonuses.front() = pendingBonuses.back();
                pendingBonuses.pop_back();
                Node* node = bonus->getNode();
                node->position = at;
                node->previousPosition = at;
                bonuses.push_back(bonus);
                node->parent = nullptr;
                roots.push_back(node);
                node->updateTransform();
            }
            rebuildTargets();
            enemyReach = Reach(*enemy->getNode());
            shotReach[j] = Reach(*shot->getNode());
        }
    }

    // The flat null ground lies 5000 units down: nothing in play can touch it.
    if (ground != nullptr && ground != &nullGround) {
        // 4. Player shots against the ground.
        for (size_t j = 0; j < playerShots.size(); ++j) {
            Projectile* shot = playerShots[j];
            if (touchesGround(*ground, *shot->getNode(), shot->getGroundClearance()))
                shot->hitGround();
        }
        // 5. Enemy shots against the ground.
        for (size_t i = 0; i < enemyShots.size(); ++i) {
            Shot* shot = dynamic_cast<Shot*>(enemyShots[i]);
            if (shot != nullptr && touchesGround(*ground, *shot->getNode(), 1.0f))
                BillboardShot::groundReaction(*shot);
        }
    }

    // 6. Enemies against the ship; the enemy is not hurt.
    if (shipNode != nullptr && playerInvulnerable == 0 && stageClearTimer == -1) {
        for (size_t i = 0; i < enemies.size(); ++i)
            if (shipNode->collide(*enemies[i]->getNode()))
                ship->hit();
    }

    // 7. Bonuses against the ship.
    if (shipNode != nullptr) {
        for (size_t i = 0; i < bonuses.size(); ++i)
            if (shipNode->collide(*bonuses[i]->getNode()))
                bonuses[i]->collect();
    }

    // 8. Dead roots leave the scene, the others drop their dead children.
    purgeRoots();
}
