/*
 * Emits, moves, fades and draws particles kept in parallel arrays, where one index means the same
 * particle in each array. storePrevious keeps the positions before update emits, moves and
 * removes; interpolate then blends both into renderPositions, updateViewPosition turns those into
 * eye-space corners, and draw sends the corners to OpenGL. That order matters, since each step
 * reads what the one before it wrote. The templates do the shared array work for this class and
 * FlareParticleSystem.
 */
#include "media/ParticleSystem.h"

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Random.h"
#include "media/FlareParticleSystem.h"

#include <GL/gl.h>

namespace {

constexpr float kPi = 3.1415927f;

// Computes a x b for column-major matrices, where element (row, column) sits at column * 4 + row;
// b therefore acts on a point first.
Matrix4 multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 out;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            out.m[column * 4 + row] = sum;
        }
    return out;
}

} // namespace

uint32_t ParticleSystem::atLeastOne(uint32_t value)
{
    return value < 1 ? 1 : value;
}

void ParticleSystem::buildCorners(const Matrix4& view, const Matrix4* model, const std::vector<Vector3>& points,
                                  float halfSize, std::vector<Vector3>& corners)
{
    const Matrix4 m = model ? multiply(view, *model) : view;
    corners.clear();
    for (const Vector3& point : points) {
        const Vector3 e = m.transform(point);
        // The offsets are added after the transform, so the quad stays parallel to the screen
        // however the emitter is turned. The corners run counter-clockwise, OpenGL's default front
        // face, and so survive culling.
        corners.push_back(Vector3(e.x - halfSize, e.y - halfSize, e.z));
        corners.push_back(Vector3(e.x + halfSize, e.y - halfSize, e.z));
        corners.push_back(Vector3(e.x + halfSize, e.y + halfSize, e.z));
        corners.push_back(Vector3(e.x - halfSize, e.y + halfSize, e.z));
    }
}

void ParticleSystem::drawQuads(const std::vector<Vector3>& corners, const std::vector<uint8_t>& colours, size_t count,
                               bool alphaMode, bool colourMode)
{
    glBegin(GL_QUADS);
    // The second test stops at the last complete quad when corners were built for fewer particles
    // than count.
    for (size_t i = 0; i < count && i * 4 + 3 < corners.size(); ++i) {
        const uint8_t* c = &colours[i * 3];
        // In alpha mode the red byte serves as the opacity of a white quad; with both modes off
        // the current colour stays in force.
        if (alphaMode)
            glColor4ub(255, 255, 255, c[0]);
        else if (colourMode)
            glColor3ub(c[0], c[1], c[2]);
        const Vector3* q = &corners[i * 4];
        glTexCoord2s(0, 0);
        glVertex3f(q[0].x, q[0].y, q[0].z);
        glTexCoord2s(1, 0);
        glVertex3f(q[1].x, q[1].y, q[1].z);
        glTexCoord2s(1, 1);
        glVertex3f(q[2].x, q[2].y, q[2].z);
        glTexCoord2s(0, 1);
        glVertex3f(q[3].x, q[3].y, q[3].z);
    }
    glEnd();
    if (alphaMode)
        glColor4ub(255, 255, 255, 255);
    glColor3ub(255, 255, 255);
}

template <class System> void ParticleSystem::reserveParticles(System& system)
{
    system.positions.reserve(kReserved);
    system.previousPositions.reserve(kReserved);
    system.renderPositions.reserve(kReserved);
    system.corners.reserve(kReserved * 4);
    system.velocities.reserve(kReserved);
    system.colours.reserve(kReserved * 4);
}

// Fills the gap with the last particle, so the order is not kept. Removing index 1 of 4 copies
// particle 3 into slot 1 and cuts colours to 9 bytes. The system must not be empty, or last would
// wrap round.
template <class System> void ParticleSystem::removeParticle(System& system, size_t index)
{
    const size_t last = system.positions.size() - 1;
    system.positions[index] = system.positions[last];
    system.previousPositions[index] = system.previousPositions[last];
    system.renderPositions[index] = system.renderPositions[last];
    system.velocities[index] = system.velocities[last];
    system.colours[index * 3] = system.colours[last * 3];
    system.colours[index * 3 + 1] = system.colours[last * 3 + 1];
    system.colours[index * 3 + 2] = system.colours[last * 3 + 2];
    system.positions.pop_back();
    system.previousPositions.pop_back();
    system.renderPositions.pop_back();
    system.velocities.pop_back();
    system.colours.resize(last * 3);
}

template <class System> void ParticleSystem::interpolateParticles(System& system, float t)
{
    for (size_t i = 0; i < system.positions.size(); ++i)
        system.renderPositions[i] = system.previousPositions[i] * (1.0f - t) + system.positions[i] * t;
}

template <class System>
void ParticleSystem::drawStart(const System& system, const Vector3& p, const Matrix3& worldRotation, Vector3& start,
                               Matrix3& frame)
{
    const float spread = system.spread;
    const int ra = Random::next();
    // Maps a draw of 0 to -spread and one of 32767 to +spread.
    const float a = static_cast<float>(ra) * spread * (2.0f / 32767.0f) - spread;
    const int rb = Random::next();
    const float b = static_cast<float>(rb) * spread * (2.0f / 32767.0f) - spread;
    // In local space p is ignored, because updateViewPosition applies the emitter's matrix later.
    start = system.localSpace ? Vector3(a, b, 0.0f) : p + system.rotation.col0 * a + system.rotation.col1 * b;
    frame = system.localSpace ? Matrix3() : worldRotation;
}

void ParticleSystem::drawSpin(Matrix3& frame, float spinRange)
{
    const int rc = Random::next();
    // A draw of 0 gives minus half of spinRange, 32767 plus half.
    frame.rotateY(static_cast<float>(rc) * spinRange / 32767.0f - spinRange * 0.5f);
    const int rd = Random::next();
    frame.rotateX(static_cast<float>(rd) * spinRange / 32767.0f - spinRange * 0.5f);
}

// The template bodies are visible only here, so other sources can link only against these
// instantiations; another system type needs its own lines.
template void ParticleSystem::reserveParticles(ParticleSystem&);
template void ParticleSystem::reserveParticles(FlareParticleSystem&);
template void ParticleSystem::removeParticle(ParticleSystem&, size_t);
template void ParticleSystem::removeParticle(FlareParticleSystem&, size_t);
template void ParticleSystem::interpolateParticles(ParticleSystem&, float);
template void ParticleSystem::interpolateParticles(FlareParticleSystem&, float);
template void ParticleSystem::drawStart(const ParticleSystem&, const Vector3&, const Matrix3&, Vector3&, Matrix3&);
template void ParticleSystem::drawStart(const FlareParticleSystem&, const Vector3&, const Matrix3&, Vector3&,
                                        Matrix3&);

ParticleSystem::ParticleSystem()
{
    reserveParticles(*this);
    // This is RenderBucket::Additive, whose blending ignores alpha; there a particle vanishes by
    // fading to black.
    bucket = 5;
}

// Spreads the burst along the path since the previous position to avoid clumps: a burst of 4
// starts at 0, 1/4, 1/2 and 3/4 of the way. updateTransform comes first so that worldPosition is
// current.
void ParticleSystem::emitBurst()
{
    updateTransform();
    const Matrix3 worldRotation = ignoreParentRotation || !parent ? rotation : parent->world.multiplyRotation(rotation);
    const float perParticle = 1.0f / static_cast<float>(burst);
    const Vector3 step = (worldPosition - previousWorldPosition) * perParticle;
    Vector3 p = previousWorldPosition;
    for (uint32_t i = 0; i < burst; ++i) {
        Vector3 start;
        Matrix3 frame;
        drawStart(*this, p, worldRotation, start, frame);
        if (fullCircleSpin) {
            const int rc = Random::next();
            // Turns by 0 to 2 pi about Z, then by the whole spinRange about X, so chance decides
            // only the first angle.
            frame.rotateZ(static_cast<float>(rc) * kPi * (2.0f / 32767.0f));
            frame.rotateX(spinRange);
        } else {
            drawSpin(frame, spinRange);
        }
        positions.push_back(start);
        previousPositions.push_back(start);
        renderPositions.push_back(start);
        // Velocity is distance per update, since update adds it without a time factor.
        velocities.push_back(frame.col2 * speed);
        colours.push_back(255);
        colours.push_back(255);
        colours.push_back(255);
        p += step;
    }
}

void ParticleSystem::update()
{
    // A period or fade of 0 can come from a data file: it must neither divide by zero nor keep
    // particles for ever.
    counter = (counter + 1) % atLeastOne(period);
    // With a period of 3 the counter runs 1, 2, 0, so the first burst comes in the third update.
    if (emitting && counter == 0)
        emitBurst();

    const uint32_t fade = atLeastOne(fadeStep);
    size_t i = 0;
    while (i < positions.size()) {
        uint8_t* c = &colours[i * 3];
        // Testing red alone is enough for particles from emitBurst, whose three bytes start equal
        // at 255. At a fade of 7 a particle moves 36 times, down to 3, and goes in the 37th
        // update, counting the one that emitted it.
        if (c[0] > fade) {
            c[0] = static_cast<uint8_t>(c[0] - fade);
            c[1] = static_cast<uint8_t>(c[1] - fade);
            c[2] = static_cast<uint8_t>(c[2] - fade);
            positions[i] += velocities[i];
            ++i;
        } else {
            // The index stays, because the slot now holds the former last particle, which has not
            // been updated yet.
            removeParticle(*this, i);
        }
    }

    if (dieOffScreen && position.x < -120.0f)
        dead = 1;
    if (!emitting && dieWhenEmpty && positions.empty())
        dead = 1;
}

void ParticleSystem::storePrevious()
{
    // Copying the whole array also keeps both the same length, which interpolateParticles relies
    // on.
    previousPositions = positions;
    FacingNode::storePrevious();
}

void ParticleSystem::interpolate(float t)
{
    FacingNode::interpolate(t);
    interpolateParticles(*this, t);
}

void ParticleSystem::updateViewPosition(const Matrix4& view)
{
    // World-space particles need the view alone; local ones go through the emitter's interpolated
    // matrix first.
    buildCorners(view, localSpace ? &renderMatrix : nullptr, renderPositions, halfSize, corners);
}

void ParticleSystem::draw()
{
    // The corners are already in eye space, so no view or model matrix may act on them again.
    glLoadIdentity();
    drawQuads(corners, colours, positions.size(), alphaMode != 0, colourMode != 0);
}
