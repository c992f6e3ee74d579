/*
 * Scrolls two texture layers across one quad. Each step, storePrevious must save the offsets
 * before update moves them; interpolate then blends the pair into the render offset, the only one
 * drawLayers reads. Skipping storePrevious would stretch the blend over several steps.
 */
#include "media/ScrollingBackdrop.h"

#include <GL/gl.h>

#include "media/RenderBucket.h"
#include "platform/GlExtensions.h"

ScrollingBackdrop::ScrollingBackdrop() { bucket = RenderBucket::Background; }

void ScrollingBackdrop::storePrevious() {
    RenderNode::storePrevious();
    layer0.previous = layer0.current;
    layer1.previous = layer1.current;
}

void ScrollingBackdrop::update() {
    layer0.current += 0.0005f;
    layer1.current += 0.0065f;
    // The wrap looks at the previous value so both move together and the blend never jumps.
    if (layer0.previous > 1.0f) {
        layer0.previous -= 1.0f;
        layer0.current -= 1.0f;
    }
    // With previous 1.003 and current 1.0095, both drop by one to 0.003 and 0.0095, so the step
    // stays 0.0065.
    if (layer1.previous > 1.0f) {
        layer1.previous -= 1.0f;
        layer1.current -= 1.0f;
    }
    // For an offset moving backwards; the increments above never take one below zero.
    if (layer1.current < 0.0f) {
        layer1.current += 1.0f;
        layer1.previous += 1.0f;
    }
}

void ScrollingBackdrop::interpolate(float t) {
    RenderNode::interpolate(t);
    layer0.render = layer0.previous * (1.0f - t) + layer0.current * t;
    layer1.render = layer1.previous * (1.0f - t) + layer1.current * t;
}

void ScrollingBackdrop::drawLayers(float width0, float width1) {
    const float r0 = layer0.render, r1 = layer1.render;
    glBegin(GL_QUADS);
    glTexCoord2f(r0, 0.0f);
    gl::MultiTexCoord2f(GL_TEXTURE1, r1, 0.0f);
    glVertex2f(left, bottom);
    glTexCoord2f(r0 + width0, 0.0f);
    gl::MultiTexCoord2f(GL_TEXTURE1, r1 + width1, 0.0f);
    glVertex2f(right, bottom);
    glTexCoord2f(r0 + width0, 1.0f);
    gl::MultiTexCoord2f(GL_TEXTURE1, r1 + width1, 1.0f);
    glVertex2f(right, top);
    glTexCoord2f(r0, 1.0f);
    gl::MultiTexCoord2f(GL_TEXTURE1, r1, 1.0f);
    glVertex2f(left, top);
    glEnd();
}

void ScrollingBackdrop::draw() { drawLayers(1.0f, 1.0f); }
