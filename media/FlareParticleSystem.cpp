/*
 * Runs an emitter whose particles start away from it, dark, and brighten as they close in on their
 * emission point, where they are removed. update emits a burst when the period comes round, then
 * moves, brightens or removes the particles. The per-particle vectors run in parallel, with three
 * colour bytes per particle, so additions and removals must keep them in step. updateViewPosition
 * must fill corners before draw uses them.
 */
#include "media/FlareParticleSystem.h"

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "media/ParticleSystem.h"

#include <GL/gl.h>

FlareParticleSystem::FlareParticleSystem()
{
    ParticleSystem::reserveParticles(*this);
    bucket = 5;
}

void FlareParticleSystem::emitBurst()
{
    updateTransform();
    const Matrix3 worldRotation = ignoreParentRotation || !parent ? rotation : parent->world.multiplyRotation(rotation);
    const float perParticle = 1.0f / static_cast<float>(burst);
    // The burst is spread along the path covered since the last step, so a fast emitter leaves no
    // gaps: four particles sit at 0, 1/4, 1/2 and 3/4 of the way.
    const Vector3 step = (worldPosition - previousWorldPosition) * perParticle;
    // Steps a particle takes to reach full brightness, and so to travel back to its emission point.
    const float travel = static_cast<float>(255u / ParticleSystem::atLeastOne(fadeStep));
    Vector3 p = previousWorldPosition;
    for (uint32_t i = 0; i < burst; ++i) {
        Vector3 start;
        Matrix3 frame;
        ParticleSystem::drawStart(*this, p, worldRotation, start, frame);
        ParticleSystem::drawSpin(frame, spinRange);
        const Vector3 v = frame.col2 * speed;
        // The start lies the whole journey ahead and the stored velocity points back. With
        // fadeStep 7, travel is 255 / 7 = 36 steps, and the colour also takes 36 steps to climb
        // from 0 to 252.
        start += v * travel;
        positions.push_back(start);
        previousPositions.push_back(start);
        renderPositions.push_back(start);
        velocities.push_back(-v);
        colours.push_back(0);
        colours.push_back(0);
        colours.push_back(0);
        p += step;
    }
}

void FlareParticleSystem::update()
{
    // With period 3 the counter runs 1, 2, 0, so a burst comes on every third update.
    counter = (counter + 1) % ParticleSystem::atLeastOne(period);
    if (emitting && counter == 0)
        emitBurst();

    const uint32_t fade = ParticleSystem::atLeastOne(fadeStep);
    size_t i = 0;
    while (i < positions.size()) {
        uint8_t* c = &colours[i * 3];
        // The first test guards the unsigned subtraction, which would wrap for a fade above 255.
        // After a removal i stays put, so the same slot is examined again.
        if (fade < 255 && c[0] < 255 - fade) {
            c[0] = static_cast<uint8_t>(c[0] + fade);
            c[1] = static_cast<uint8_t>(c[1] + fade);
            c[2] = static_cast<uint8_t>(c[2] + fade);
            positions[i] += velocities[i];
            ++i;
        } else {
            ParticleSystem::removeParticle(*this, i);
        }
    }

    if (dieOffScreen && position.x < -120.0f)
        dead = 1;
    if (!emitting && positions.empty())
        dead = 1;
}

void FlareParticleSystem::storePrevious()
{
    previousPositions = positions;
    FacingNode::storePrevious();
}

void FlareParticleSystem::interpolate(float t)
{
    FacingNode::interpolate(t);
    ParticleSystem::interpolateParticles(*this, t);
}

void FlareParticleSystem::updateViewPosition(const Matrix4& view)
{
    ParticleSystem::buildCorners(view, localSpace ? &renderMatrix : nullptr, renderPositions, halfSize, corners);
}

void FlareParticleSystem::draw()
{
    // The corners are already in eye space, so the modelview matrix must not move them again.
    glLoadIdentity();
    ParticleSystem::drawQuads(corners, colours, positions.size(), false, colourMode != 0);
}
