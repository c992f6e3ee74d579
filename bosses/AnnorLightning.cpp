/*
 * Animates and draws a beam as one textured quad. update sets frame and brightness, interpolate
 * blends the brightness between steps, and draw uses the eye position that updateViewPosition
 * stored, so that must run first.
 */
#include "bosses/AnnorLightning.h"

#include <GL/gl.h>
#include <cmath>

#include "media/RenderBucket.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kHalfWidth = 1.75f;
constexpr float kHalfHeight = 8.5f;
}  // namespace

AnnorLightning::AnnorLightning() { bucket = RenderBucket::Additive; }

void AnnorLightning::storePrevious() {
    FacingNode::storePrevious();
    previousColour = colour;
}

void AnnorLightning::update() {
    // Runs 0, 1, 2, 3, 2, 1 and repeats, turning at both ends.
    frame += frameStep;
    if (frame == 3)
        frameStep = -1;
    else if (frame == 0)
        frameStep = 1;
    flickerPhase += 1.15f;
    if (flickerPhase > kTwoPi)
        flickerPhase -= kTwoPi;
    // Brightness stays between 0.8 and 1.
    const float level = 0.9f + 0.1f * std::sin(flickerPhase);
    colour.set(level, level, level);
}

void AnnorLightning::interpolate(float t) {
    FacingNode::interpolate(t);
    renderColour = previousColour * (1.0f - t) + colour * t;
}

void AnnorLightning::updateViewPosition(const Matrix4& view) { eyePosition = view.transform(renderWorldPosition); }

void AnnorLightning::draw() {
    if (!visible)
        return;
    const Vector3& e = eyePosition;
    // Each frame is a quarter of the texture: frame 2 covers 0.5 to 0.75.
    const float u = 0.25f * static_cast<float>(frame);
    glColor3f(renderColour.x, renderColour.y, renderColour.z);
    // The vertices are already in eye space, so no matrix may move them again.
    glLoadIdentity();
    glBegin(GL_QUADS);
    glTexCoord2f(u, 0.0f);
    glVertex3f(e.x - kHalfWidth, e.y - kHalfHeight, e.z);
    glTexCoord2f(u + 0.25f, 0.0f);
    glVertex3f(e.x + kHalfWidth, e.y - kHalfHeight, e.z);
    glTexCoord2f(u + 0.25f, 1.0f);
    glVertex3f(e.x + kHalfWidth, e.y + kHalfHeight, e.z);
    glTexCoord2f(u, 1.0f);
    glVertex3f(e.x - kHalfWidth, e.y + kHalfHeight, e.z);
    glEnd();
    // The colour is lasting GL state, so white is restored for later drawing.
    glColor3f(1.0f, 1.0f, 1.0f);
}
