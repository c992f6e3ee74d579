/*
 * Runs the second layer backwards, raising both its offsets by one on wrap so the blend stays
 * continuous.
 */
#include "media/ReverseScrollingBackdrop.h"

void ReverseScrollingBackdrop::update() {
    layer0.current += 0.0005f;
    layer1.current -= 0.0006f;
    if (layer1.current < 0.0f) {
        layer1.current += 1.0f;
        layer1.previous += 1.0f;
    }
}

void ReverseScrollingBackdrop::draw() { drawLayers(0.4f, 0.25f); }
