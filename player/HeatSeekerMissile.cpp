/*
 * Runs pooled homing missiles from launch to fade-out. launch() rewrites the flight state and both
 * emitters, because a reused missile still carries values from its last flight. update() finds a
 * target, steers towards it and flies straight once it is lost; after impact() has hidden the
 * model, it only counts down to the end. checkTarget() drops a dead target between those steps.
 */
#include "player/HeatSeekerMissile.h"

#include <cmath>

#include "engine/Globals.h"
#include "media/Mesh.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/GameState.h"

namespace {

// Handed to the pool to give a missile its mesh; launch() tries again if it still has none.
void prepare(HeatSeekerMissile& missile)
{
    if (gMeshManager)
        missile.model.setMesh("mstandard.lml");
}

// Back to the particle-system defaults without giving up the particle storage.
void resetEmitter(ParticleSystem& emitter)
{
    emitter.positions.clear();
    emitter.previousPositions.clear();
    emitter.renderPositions.clear();
    emitter.corners.clear();
    emitter.velocities.clear();
    emitter.colours.clear();
    emitter.counter = 0;
    emitter.speed = 0.3f;
    emitter.spinRange = 0.0f;
    emitter.spread = 0.0f;
    emitter.period = 1;
    emitter.halfSize = 1.0f;
    emitter.fadeStep = 7;
    emitter.burst = 1;
    emitter.localSpace = 1;
    emitter.dieOffScreen = 0;
    emitter.dieWhenEmpty = 1;
    emitter.emitting = 1;
    emitter.colourMode = 1;
    emitter.alphaMode = 0;
    emitter.fullCircleSpin = 0;
    emitter.dead = 0;
    // The links to other nodes are cut here, so launch() has to attach the emitter to the model
    // again.
    emitter.parent = nullptr;
    emitter.children.clear();
    emitter.rotation.setIdentity();
    emitter.previousRotation.setIdentity();
}

void place(ParticleSystem& emitter, const Vector3& at)
{
    emitter.position = at;
    // With both positions equal, the emitter does not appear to slide in from where its last use
    // left it.
    emitter.previousPosition = at;
}

} // namespace

RingPool<HeatSeekerMissile>& HeatSeekerMissile::pool()
{
    static RingPool<HeatSeekerMissile> missiles(kPoolSize, prepare);
    return missiles;
}

void HeatSeekerMissile::launch(const Vector3& position, const Vector3& previousPosition, int power,
                               const Matrix3& frame)
{
    smokeDelay = 2;
    hadTarget = 0;
    lost = 0;
    velocity = position;
    variant = power;
    // Power 1 gives 180 damage, power 2 gives 270.
    damage = 90 * (power + 1);
    model.hidden = 0;
    model.dead = 0;

    model.rotation = frame;
    model.previousRotation = frame;
    model.position = position;
    model.previousPosition = previousPosition;
    if (model.mesh)
        model.setMesh(model.mesh, model.texture0);
    else if (gMeshManager)
        model.setMesh("mstandard.lml");

    flightVelocity = Vector3(2.75f, 0.0f, 0.0f);
    inertia = 0.95f;
    steerSpeed = 5.5f;
    target = nullptr;
    fadeCounter = 5;

    resetEmitter(flame);
    if (gTextureManager)
        flame.texture0 = gTextureManager->getTexture("flamme2.tga");
    place(flame, Vector3(0.0f, 0.0f, -1.4f));
    flame.speed = -0.15f;
    flame.spinRange = 0.1f;
    flame.spread = 0.03f;
    flame.burst = 1;
    flame.fadeStep = 40;
    flame.halfSize = 0.25f + 0.2f * power;

    resetEmitter(smoke);
    if (gTextureManager)
        smoke.texture0 = gTextureManager->getTexture("fumee_boom2.tga");
    place(smoke, Vector3(0.0f, 0.0f, -1.2f));
    smoke.speed = -0.05f;
    smoke.spinRange = 0.05f;
    smoke.spread = 0.1f;
    // Power 1 gives a burst of 3 at half size 0.85, power 2 a burst of 4 at 1.05.
    smoke.burst = static_cast<uint32_t>(power + 2);
    smoke.fadeStep = 30;
    smoke.halfSize = 0.65f + 0.2f * power;
    // The smoke stays where it was puffed and outlives a pause in emitting.
    smoke.emitting = 0;
    smoke.localSpace = 0;
    smoke.dieWhenEmpty = 0;

    // Starts the list over, so a reused missile carries just these two emitters.
    model.children.clear();
    model.addChild(&smoke);
    model.addChild(&flame);
    // The model goes first because the emitters are placed relative to it.
    model.updateTransform();
    smoke.updateTransform();
    flame.updateTransform();
}

void HeatSeekerMissile::update()
{
    // The delay runs 2, 1, 0, so smoke begins on the second step. At 0 the first test stops the
    // count, which means emitting is switched on once per launch.
    if (smokeDelay > 0 && --smokeDelay == 0)
        smoke.emitting = 1;

    const Vector3& p = model.position;
    // This reads the position before the step's move, so a missile that crosses a bound is marked
    // dead one step later. One exactly on a bound flies on.
    if (p.x < -60.0f || p.x > 60.0f || p.y < -40.0f || p.y > 40.0f) {
        model.dead = 1;
        model.collidable = 0;
    }

    // The object outlives its hit so the smoke can fade: five steps take the counter from 5 to 0
    // and the sixth marks the model dead.
    if (model.hidden) {
        if (fadeCounter == 0)
            model.dead = 1;
        else
            --fadeCounter;
        return;
    }

    if (!target || target->dead) {
        // A null answer is tried again on the next step, and noTarget does not count as a real
        // target. After a real one has been held, its loss sets lost instead of starting a new
        // search, and that lasts until the next launch.
        if (!hadTarget) {
            target = gGame ? gGame->getRandomTarget() : nullptr;
            if (target && gGame && target != &gGame->noTarget)
                hadTarget = 1;
        } else {
            lost = 1;
        }
    }
    if (lost) {
        model.position += flightVelocity;
    } else {
        if (target) {
            Vector3 d = target->worldPosition - model.worldPosition;
            if (!d.isZero())
                d.normalize();
            // Keeps 95% of the motion and adds 5% of a pull of length 5.5. Flying at (2.75, 0, 0)
            // with the target straight above gives (2.6125, 0.275, 0).
            flightVelocity = flightVelocity * inertia + d * ((1.0f - inertia) * steerSpeed);
            model.position += flightVelocity;
        }
        // The new length is the square root of the old one.
        const float root = std::sqrt(std::sqrt(flightVelocity.lengthSquared()));
        // Applied after the move, this draws the speed towards 1 for the next step: length 4
        // becomes 2, and 0.25 becomes 0.5. A zero length is skipped because it cannot be divided
        // by.
        if (root > 0.0f)
            flightVelocity.scale(1.0f / root);
    }
    if (model.material) {
        model.material->ambient[0] = 1.0f;
        model.material->ambient[1] = 1.0f;
        model.material->ambient[2] = 1.0f;
    }
    if (!flightVelocity.isZero())
        model.rotation.pointAlong(flightVelocity);
}

void HeatSeekerMissile::checkTarget()
{
    // Leaves hadTarget as it is, so after losing a real target the next update() flies straight
    // on.
    if (target && target->dead)
        target = nullptr;
}

void HeatSeekerMissile::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    // A hidden model makes update() return before any steering, which holds the missile at the
    // place of the hit while it fades.
    model.hidden = 1;
    smoke.position = Vector3(0.0f, 0.0f, 3.7f);
    smoke.burst = 0;
    flame.burst = 0;
    if (gGame)
        gGame->spawnExplosion(model.worldPosition, 5, true);
    model.collidable = 0;
    if (gSoundManager)
        gSoundManager->playSound("sounds/missile_impact.wav");
}
