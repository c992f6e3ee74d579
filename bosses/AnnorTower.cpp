/*
 * Keeps a drifting tower's barrel turning after the player's ship and fires along it. Each update
 * aims first, so a shot leaves along the new heading, and drifts last. The rotation carries over
 * from step to step as a frame whose negated first column is the barrel.
 */
#include "bosses/AnnorTower.h"

#include <cmath>

#include "bosses/AnnorBoss.h"
#include "bosses/AnnorSocket.h"
#include "engine/Globals.h"
#include "engine/Shot.h"
#include "player/PlayerShip.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"

namespace {
const float kShotSpeed[3] = {0.8f, 1.0f, 1.2f};
constexpr float kMaxTurn = 0.015f;
}  // namespace

AnnorTower::AnnorTower(int difficulty_, const Vector3& position)
    : Enemy(80000), difficulty(difficulty_), drift(position.y < 0.0f ? 0.08f : -0.08f) {
    node.setMesh("touror.lml");
    AnnorSocket::lightMaterial(node);
    node.position = position;
    node.previousPosition = position;
}

bool AnnorTower::takeDamage(Shot& shot) {
    hitPoints -= shot.damage;
    return hitPoints <= 0;
}

void AnnorTower::onDestroyed() {
    gGame->spawnExplosion(node.worldPosition, 7, true);
    node.dead = 1;
    node.collidable = 0;
}

void AnnorTower::aim() {
    if (!gGame->ship)
        return;
    const Vector3 d = gGame->ship->getNode()->worldPosition - node.position;
    if (d.isZero())
        return;
    Matrix3& frame = node.rotation;
    const Vector3 forward = -frame.col0;
    Vector3 u = d;
    u.normalize();
    const float cosine = u.dot(forward);
    // Within about 2.6 degrees of dead on (cosine 0.999) the barrel counts as aimed and is not
    // corrected.
    if (std::fabs(cosine - 1.0f) >= 0.001f) {
        Vector3 axis;
        axis.cross(forward, u);
        // Aimed straight away from the ship the axis is undefined: no turn this step.
        if (!axis.isZero()) {
            axis.normalize();
            // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos
            // gives NaN, so it is clamped first.
            float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine)));
            if (angle > kMaxTurn)
                angle = kMaxTurn;
            Matrix4 turn;
            turn.setRotation(angle, axis);
            frame.col0 = turn.rotate(frame.col0);
            frame.col1 = turn.rotate(frame.col1);
            frame.col2 = turn.rotate(frame.col2);
            // Many small turns would let the columns lose unit length and right angles; the barrel
            // column is kept and the other two are rebuilt around it.
            frame.col0.normalize();
            frame.col2.cross(frame.col0, frame.col1);
            frame.col2.normalize();
            frame.col1.cross(frame.col2, frame.col0);
            frame.col1.normalize();
        }
    }
    frame.rotateX(0.02f);
}

void AnnorTower::update() {
    aim();
    fireCounter = (fireCounter + 1) % 60;
    if (fireCounter == 0) {
        const Vector3 velocity = -node.rotation.col0 * kShotSpeed[difficulty];
        BillboardShot* shot =
            createBillboardShot(node.worldPosition, velocity, Vector3(0.0f, 0.0f, 0.0f), annorTowerShot, "tir2.tga");
        if (shot)
            gGame->addEnemyShot(shot);
    }
    // From y = -28 at 0.08 a step the tower needs about 725 steps to pass 30.
    if (node.position.y < -30.0f || node.position.y > 30.0f)
        node.dead = 1;
    node.position.y += drift;
}
