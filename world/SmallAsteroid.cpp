/*
 * Sends a tumbling rock from right to left in one of ten lanes. The constructor draws its kind,
 * spin and mesh, takes the shared lane and then advances it for the next rock. The rock dies past
 * the left edge or when breakUp uses up its hit points.
 */
#include "world/SmallAsteroid.h"

#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "world/GameState.h"

namespace {

const float kPi = 3.1415927f;
const char* const kSmallMeshes[] = {"ast_l_01.lml", "ast_l_02.lml"};
const char* const kLargeMeshes[] = {"ast_b_01.lml", "ast_b_02.lml", "ast_b_03.lml"};

} // namespace

int32_t SmallAsteroid::lane = 1;

void SmallAsteroid::advanceLane()
{
    // Never the same lane nor a neighbour, counting cyclically.
    const int step = Random::next() % 7 + 2;
    // The step runs from 2 to 8, as 0, 1 and 9 would give the same lane or a neighbour on a ring
    // of ten. From lane 8 a step of 5 leads to 3.
    lane = (lane + step) % 10;
}

void SmallAsteroid::tumble(Node& node, float range, float& y, float& x, float& z)
{
    // Taking off half the range centres the spin on zero, so rocks turn either way.
    y = Random::unit() * range - range / 2.0f;
    x = Random::unit() * range - range / 2.0f;
    z = Random::unit() * range - range / 2.0f;
    node.rotation.rotateY(Random::unit() * kPi);
    node.rotation.rotateZ(Random::unit() * kPi);
    node.rotation.rotateX(Random::unit() * kPi);
}

SmallAsteroid::SmallAsteroid(float speedFactor) : Enemy(0)
{
    variant = 1 + Random::next() % 2;
    const bool small = variant == 1;
    hitPoints = small ? 4000 : 16000;
    speed = (Random::unit() * 0.15f + 1.2f) * speedFactor;
    tumble(model, small ? 0.22f : 0.15f, spinY, spinX, spinZ);
    if (small)
        model.setMesh(kSmallMeshes[Random::next() % 2]);
    else
        model.setMesh(kLargeMeshes[Random::next() % 3]);
    const float u = Random::unit();
    // Each lane is 4.8 high and u places the rock within it: lane 2 with u = 0.5 gives 24 - 9.6 -
    // 2.4 = 12.
    model.position = Vector3(40.0f, 24.0f - static_cast<float>(lane) * 4.8f - u * 4.8f, 0.0f);
    advanceLane();
    // Must follow the placement, or the first frame would blend from the old position.
    model.storePrevious();
}

void SmallAsteroid::update()
{
    model.position.x -= speed;
    model.rotation.rotateY(spinY);
    model.rotation.rotateZ(spinZ);
    model.rotation.rotateX(spinX);
    // Reached only if speed is positive, so speedFactor must be above 0.
    if (model.position.x < -40.0f)
        model.dead = 1;
}

bool SmallAsteroid::breakUp(Enemy& rock, MeshNode& model, const Shot& shot)
{
    rock.hitPoints -= shot.damage;
    if (rock.hitPoints > 0)
        return false;
    // Only the flags change here; the explosions are left to onDestroyed, which this method does
    // not call.
    model.collidable = 0;
    model.dead = 1;
    return true;
}

bool SmallAsteroid::takeDamage(Shot& shot)
{
    return breakUp(*this, model, shot);
}

void SmallAsteroid::onDestroyed()
{
    const Vector3 at = model.position;
    gGame->spawnExplosion(at, 8, true);
    if (variant == 1) {
        gGame->queueDelayedExplosion(at + Vector3(-1.0f, 2.0f, 0.0f), 7, 3);
    } else {
        gGame->queueDelayedExplosion(at + Vector3(-1.0f, 2.0f, 0.0f), 7, 2);
        gGame->queueDelayedExplosion(at + Vector3(0.0f, -3.0f, 0.0f), 6, 2);
        gGame->queueDelayedExplosion(at + Vector3(3.0f, 1.0f, 0.0f), 9, 4);
        gGame->queueDelayedExplosion(at + Vector3(-2.0f, -1.0f, 0.0f), 7, 4);
    }
}
