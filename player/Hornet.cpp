/*
 * Moves pooled homing shots and keeps their ribbon and collision sphere in step with them.
 * launch() resets a reused hornet, preFly() can run its opening steps at once, and update() flies,
 * steers and finally shrinks the ribbon. node.collidable separates flight from fading: impact()
 * clears it, and update() then feeds the ribbon no new points. While flying, each step passes its
 * motion to recordTrail().
 */
#include "player/Hornet.h"

#include <cmath>

#include "engine/Globals.h"
#include "player/HornetImpact.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

namespace {

void prepare(Hornet&)
{
    // The ramps belong to the node class, not to one hornet, so the flag limits the work to a
    // single call however many hornets are prepared.
    static bool built = false;
    if (!built) {
        HornetNode::buildRamps();
        built = true;
    }
}

} // namespace

RingPool<Hornet>& Hornet::pool()
{
    static RingPool<Hornet> hornets(kPoolSize, prepare);
    return hornets;
}

Hornet* Hornet::spawn(const Vector3& position, const Vector3& velocity, int parameter)
{
    Hornet& hornet = pool().next();
    hornet.launch(position, velocity, parameter);
    return &hornet;
}

void Hornet::launch(const Vector3& position, const Vector3& launchVelocity, int parameter)
{
    velocity = launchVelocity;
    damage = 4700;
    variant = parameter;
    stepCount = 0;
    // A new node wipes what the last use left, including its sphere pointer, so everything below,
    // registerCollision() among it, must come after this line.
    node = HornetNode(0.5f, 0.5f);
    node.position = position;
    node.previousPosition = position;
    for (HornetNode::TrailEntry& entry : node.trail) {
        entry.side = Vector3();
        entry.point = position;
    }
    turnRate = 0.8f;
    target = nullptr;
    speed = 4.0f;
    node.bucket = 6;
    registerCollision();
    node.collidable = 1;
}

void Hornet::registerCollision()
{
    spheres.clear();
    CollisionSphere sphere;
    sphere.radius = 2.0f * (node.halfWidth < node.halfHeight ? node.halfWidth : node.halfHeight);
    sphere.triangle = -1;
    spheres.push_back(sphere);
    node.collisionSpheres = &spheres;
}

void Hornet::preFly()
{
    // Called right after launch(), this leaves one straight step; the update() after that one
    // starts homing. The transform is refreshed in each round because recordTrail() reads
    // worldPosition, and storePrevious() keeps the whole run from being blended into one drawn
    // frame.
    for (int i = 0; i < 15; ++i) {
        update();
        node.update();
        node.updateTransform();
        for (Node* child : node.children)
            child->updateWorld();
        node.storePrevious();
    }
}

void Hornet::recordTrail(const Vector3& displacement)
{
    // worldPosition still holds the place before this step's move, so adding the displacement
    // gives the place after it.
    const Vector3 ahead = node.worldPosition + displacement;
    const float dx = ahead.x - node.trail[0].point.x;
    const float dy = ahead.y - node.trail[0].point.y;
    // Shifts from the tail end so that no entry is overwritten before it has been copied.
    for (int j = HornetNode::kTrail - 1; j >= 1; --j)
        node.trail[j] = node.trail[j - 1];
    // The side is half a unit long at right angles to the motion: dx 6 and dy 0 give (0, 0.5, 0).
    const float length = std::sqrt(dx * dx + dy * dy);
    // A step with no motion in the plane has no side: leave the ribbon flat there.
    node.trail[0].side = length > 0.0f ? Vector3(-0.5f * dy / length, 0.5f * dx / length, 0.0f) : Vector3();
    node.trail[0].point = node.worldPosition;
    if (node.trailLength < HornetNode::kTrail)
        ++node.trailLength;
    // Puts the centre halfway back along the measured stretch, so a fast hornet also covers ground
    // it has just crossed: dx 6 sets it 3 behind.
    if (!spheres.empty())
        spheres[0].centre = Vector3(-0.5f * dx, -0.5f * dy, 0.0f);
}

void Hornet::update()
{
    if (!flying()) {
        // After a hit entry 0 stays put, so the tail closes up on that place. One entry goes per
        // step: a ribbon of 10 dies on the ninth.
        for (int j = HornetNode::kTrail - 1; j >= 1; --j)
            node.trail[j] = node.trail[j - 1];
        node.trailLength -= 1;
        if (node.trailLength < 2)
            node.dead = 1;
    } else if (stepCount < 16) {
        ++stepCount;
        node.position += velocity;
        direction = velocity;
        recordTrail(velocity);
    } else {
        // A target already cleared by checkTarget() is replaced by a new random one; a target
        // found dead here becomes noTarget instead.
        if (!target && gGame)
            target = gGame->getRandomTarget();
        if (target && target->dead && gGame)
            target = &gGame->noTarget;
        Vector3 displacement;
        if (target) {
            Vector3 d = target->worldPosition - node.worldPosition;
            if (!d.isZero())
                d.normalize();
            // Keeps 80% of the motion and adds 20% of a pull of length 4: from (4, 0, 0) with the
            // target straight above comes (3.2, 0.8, 0).
            direction = direction * turnRate + d * ((1.0f - turnRate) * speed);
            node.position += direction;
            displacement = direction;
        }
        const float length = std::sqrt(direction.lengthSquared());
        // The minimum speed is applied after the move, so it counts from the next step: length 1
        // is doubled to 2. The ribbon gets the distance really moved.
        if (length < 2.0f && length > 0.0f)
            direction.scale(2.0f / length);
        recordTrail(displacement);
    }
    const Vector3& p = node.position;
    if (p.x < -80.0f || p.x > 100.0f || p.y < -60.0f || p.y > 60.0f)
        node.dead = 1;
}

void Hornet::checkTarget()
{
    if (target && target->dead)
        target = nullptr;
}

void Hornet::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    // From here flying() is false, and update() only draws in the ribbon until the node dies.
    node.collidable = 0;
    HornetImpact* flash = HornetImpact::spawn(node.worldPosition, node.colour);
    if (gGame)
        gGame->addEffect(flash);
}
