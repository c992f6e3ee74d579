#include "media/FlareParticleSystem.h"

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Random.h"
#include "media/ParticleSystem.h"

#include <GL/gl.h>

FlareParticleSystem::FlareParticleSystem()
{
    positions.reserve(ParticleSystem::kReserved);
    previousPositions.reserve(ParticleSystem::kReserved);
    renderPositions.reserve(ParticleSystem::kReserved);
    corners.reserve(ParticleSystem::kReserved * 4);
    velocities.reserve(ParticleSystem::kReserved);
    colours.reserve(ParticleSystem::kReserved * 4);
    bucket = 5;
}

void FlareParticleSystem::emitBurst()
{
    updateTransform();
    const Matrix3 worldRotation = ignoreParentRotation || !parent ? rotation : parent->world.multiplyRotation(rotation);
    const float perParticle = 1.0f / static_cast<float>(burst);
    const Vector3 step = (worldPosition - previousWorldPosition) * perParticle;
    // Steps a particle takes to reach full brightness, and so to travel back to its emission point.
    const float travel = static_cast<float>(255u / ParticleSystem::atLeastOne(fadeStep));
    Vector3 p = previousWorldPosition;
    for (uint32_t i = 0; i < burst; ++i) {
        const int ra = Random::next();
        const float a = static_cast<float>(ra) * spread * (2.0f / 32767.0f) - spread;
        const int rb = Random::next();
        const float b = static_cast<float>(rb) * spread * (2.0f / 32767.0f) - spread;
        Vector3 start = localSpace ? Vector3(a, b, 0.0f) : p + rotation.col0 * a + rotation.col1 * b;
        Matrix3 frame = localSpace ? Matrix3() : worldRotation;
        const int rc = Random::next();
        frame.rotateY(static_cast<float>(rc) * spinRange / 32767.0f - spinRange * 0.5f);
        const int rd = Random::next();
        frame.rotateX(static_cast<float>(rd) * spinRange / 32767.0f - spinRange * 0.5f);
        const Vector3 v = frame.col2 * speed;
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

void FlareParticleSystem::removeParticle(size_t index)
{
    const size_t last = positions.size() - 1;
    positions[index] = positions[last];
    previousPositions[index] = previousPositions[last];
    renderPositions[index] = renderPositions[last];
    velocities[index] = velocities[last];
    colours[index * 3] = colours[last * 3];
    colours[index * 3 + 1] = colours[last * 3 + 1];
    colours[index * 3 + 2] = colours[last * 3 + 2];
    positions.pop_back();
    previousPositions.pop_back();
    renderPositions.pop_back();
    velocities.pop_back();
    colours.resize(last * 3);
}

void FlareParticleSystem::update()
{
    counter = (counter + 1) % ParticleSystem::atLeastOne(period);
    if (emitting && counter == 0)
        emitBurst();

    const uint32_t fade = ParticleSystem::atLeastOne(fadeStep);
    size_t i = 0;
    while (i < positions.size()) {
        uint8_t* c = &colours[i * 3];
        if (fade < 255 && c[0] < 255 - fade) {
            c[0] = static_cast<uint8_t>(c[0] + fade);
            c[1] = static_cast<uint8_t>(c[1] + fade);
            c[2] = static_cast<uint8_t>(c[2] + fade);
            positions[i] += velocities[i];
            ++i;
        } else {
            removeParticle(i);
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
    for (size_t i = 0; i < positions.size(); ++i)
        renderPositions[i] = previousPositions[i] * (1.0f - t) + positions[i] * t;
}

void FlareParticleSystem::updateViewPosition(const Matrix4& view)
{
    ParticleSystem::buildCorners(view, localSpace ? &renderMatrix : nullptr, renderPositions, halfSize, corners);
}

void FlareParticleSystem::draw()
{
    glLoadIdentity();
    ParticleSystem::drawQuads(corners, colours, positions.size(), false, colourMode != 0);
}
