/*
 * Plays a sprite sheet once while fading it to black, then marks itself dead. restart chooses
 * between cross-fading and plain sprite drawing, update advances the cell and the fade, and
 * interpolate keeps the fraction that draw needs to blend one cell into the next.
 */
#include "media/Explosion.h"

#include "media/RenderBucket.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"

#include <GL/gl.h>

bool Explosion::canCrossFade()
{
    return glSupport.arbTextureEnvCombine && maxTextureQuality >= 2 && textureQuality != 0;
}

void Explosion::restart()
{
    bucket = canCrossFade() ? RenderBucket::CrossFade : RenderBucket::AlphaAdditive;
    frame = 0;
    tick = 0;
    dead = 0;
}

void Explosion::update()
{
    // The lower bound of 1 keeps the divisions below from dividing by zero.
    const float s = static_cast<float>(stepsPerFrame < 1 ? 1 : stepsPerFrame);
    const float n = frameCountF;
    if (frame < 15) {
        if (canCrossFade())
            bucket = RenderBucket::CrossFade;
        Sprite::update();
        // The share of the animation still to play.
        const float c = ((s - static_cast<float>(tick) - 1.0f) + (n - 1.0f - static_cast<float>(frame)) * s) / (s * n);
        // With 16 frames of 2 steps, frame 0 at tick 0 gives (1 + 30) / 32, and frame 15 at tick 0
        // gives 1 / 32.
        colour.set(c, c, c);
        dead = 0;
        if (frame >= 15) {
            // Frame 15 is the last cell and has no successor to blend into, so plain drawing takes
            // over.
            bucket = RenderBucket::AlphaAdditive;
            texture1 = nullptr;
        }
    } else {
        const float c = colour.x - 1.0f / (s * n);
        colour.set(c, c, c);
        // Testing the previous colour delays the end by a step, so the final fade to black is
        // still shown.
        if (previousColour.z <= 0.0f)
            dead = 1;
    }
    const uint32_t cols = columns < 1 ? 1 : columns;
    const uint32_t next = frame + 1;
    // Column and row of the next cell: with 4 columns, cell 5 is column 1, row 1.
    nextUMin = static_cast<float>(next % cols) * cellSize;
    nextVMin = static_cast<float>(next / cols) * cellSize;
    nextUMax = nextUMin + cellSize;
    nextVMax = nextVMin + cellSize;
}

void Explosion::interpolate(float t)
{
    Sprite::interpolate(t);
    blend = t;
}

void Explosion::draw()
{
    if (bucket != RenderBucket::CrossFade) {
        Sprite::draw();
        return;
    }
    // The next cell's weight: tick 1 of 2 with a blend of 0.5 gives 0.75.
    const float k = (static_cast<float>(tick) + blend) / static_cast<float>(stepsPerFrame < 1 ? 1 : stepsPerFrame);
    // The colour channels carry the weight between cells, and alpha carries the fade.
    glColor4f(k, k, k, renderColour.x);
    // The corners are already in eye space, so no further transform may apply.
    glLoadIdentity();
    const float h = halfSize, x = eyePosition.x, y = eyePosition.y, z = eyePosition.z;
    glBegin(GL_QUADS);
    glTexCoord2f(uMin, vMin);
    gl::MultiTexCoord2f(GL_TEXTURE1, nextUMin, nextVMin);
    glVertex3f(x - h, y - h, z);
    glTexCoord2f(uMax, vMin);
    gl::MultiTexCoord2f(GL_TEXTURE1, nextUMax, nextVMin);
    glVertex3f(x + h, y - h, z);
    glTexCoord2f(uMax, vMax);
    gl::MultiTexCoord2f(GL_TEXTURE1, nextUMax, nextVMax);
    glVertex3f(x + h, y + h, z);
    glTexCoord2f(uMin, vMax);
    gl::MultiTexCoord2f(GL_TEXTURE1, nextUMin, nextVMax);
    glVertex3f(x - h, y + h, z);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}
