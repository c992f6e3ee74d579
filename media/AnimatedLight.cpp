/*
 * Fades a light's colours and turns it step by step. A command either takes effect at once or sets
 * a countdown in its slot, and each update then moves the running slots on by one step. Slots
 * count down separately, so fades and turns can overlap, while a new command on a busy slot
 * replaces the old one.
 */
#include "media/AnimatedLight.h"

#include <cstring>

AnimatedLight::AnimatedLight() {
    ambient[0] = ambient[1] = ambient[2] = 0.0f;
    diffuse[0] = diffuse[1] = diffuse[2] = 1.0f;
    specular[0] = specular[1] = specular[2] = 0.0f;
}

float* AnimatedLight::colourOf(int slot) {
    switch (slot) {
        case Ambient: return ambient;
        case Diffuse: return diffuse;
        default: return specular;
    }
}

void AnimatedLight::turn(int slot, float angle) {
    if (slot == Turn) rotation.rotateY(angle);
    else rotation.rotateX(angle);
}

void AnimatedLight::changeColour(int slot, const Vector3& rgb, int steps) {
    // The target and start arrays have only three entries, so a rotation slot or a bad number
    // falls back to specular.
    if (slot < Specular || slot > Diffuse) slot = Specular;
    float* colour = colourOf(slot);
    if (steps < 1) {
        colour[0] = rgb.x;
        colour[1] = rgb.y;
        colour[2] = rgb.z;
        changes[slot].remaining = 0;
        return;
    }
    changes[slot].remaining = changes[slot].total = static_cast<uint32_t>(steps);
    targetColour[slot] = rgb;
    // Starting from the colour as it is now lets a fade that replaces another continue without a
    // jump.
    startColour[slot] = Vector3(colour[0], colour[1], colour[2]);
}

void AnimatedLight::rotate(int slot, float angle, int steps) {
    // Leaves only Turn or Head, which keeps the index slot - Turn at 0 or 1.
    if (slot != Head) slot = Turn;
    if (steps > 0) {
        changes[slot].remaining = changes[slot].total = static_cast<uint32_t>(steps);
        // A turn is stored as a share per step: 90 over 30 steps adds 3 at each update.
        anglePerStep[slot - Turn] = angle / static_cast<float>(steps);
        return;
    }
    changes[slot].remaining = 0;
    turn(slot, angle);
}

void AnimatedLight::reset() {
    for (float* colour : {ambient, diffuse, specular}) {
        colour[0] = colour[1] = colour[2] = 1.0f;
        colour[3] = 0.0f;
    }
    // The previous values are cleared with the current ones, so no movement from the old place is
    // left between steps.
    position = previousPosition = worldPosition = previousWorldPosition = Vector3();
    rotation.setIdentity();
    previousRotation.setIdentity();
}

void AnimatedLight::update() {
    for (int slot = Specular; slot <= Diffuse; ++slot) {
        Change& change = changes[slot];
        if (change.remaining == 0) continue;
        // Counted down before the weights are taken, so the last step has weights 1 and 0 and
        // lands on the target. With a total of 4, the first update mixes a quarter of the target
        // with three quarters of the start.
        change.remaining -= 1;
        const float done = static_cast<float>(change.total - change.remaining) / static_cast<float>(change.total);
        const float left = static_cast<float>(change.remaining) / static_cast<float>(change.total);
        float* colour = colourOf(slot);
        colour[0] = targetColour[slot].x * done + startColour[slot].x * left;
        colour[1] = targetColour[slot].y * done + startColour[slot].y * left;
        colour[2] = targetColour[slot].z * done + startColour[slot].z * left;
    }
    for (int slot = Turn; slot <= Head; ++slot) {
        Change& change = changes[slot];
        if (change.remaining == 0) continue;
        change.remaining -= 1;
        turn(slot, anglePerStep[slot - Turn]);
    }
}

int AnimatedLight::colourSlot(const char* word) {
    if (std::strcmp(word, "ambient") == 0) return Ambient;
    if (std::strcmp(word, "diffuse") == 0) return Diffuse;
    return Specular;
}

int AnimatedLight::rotationSlot(const char* word) { return std::strcmp(word, "head") == 0 ? Head : Turn; }
