#pragma once
#include <cstdint>

#include "engine/Vector3.h"
#include "media/Light.h"

// The light that level-script commands fade and turn over a number of steps.
class AnimatedLight : public Light {
public:
    enum Slot { Specular = 0, Ambient = 1, Diffuse = 2, Turn = 3, Head = 4 };

    AnimatedLight();
    void update() override;
    void apply(int index) override { applyColours(index); }

    // steps < 1: at once, stopping the slot's running change.
    void changeColour(int slot, const Vector3& rgb, int steps);
    // steps <= 0: the whole angle at once, stopping the slot's running turn.
    void rotate(int slot, float angle, int steps);
    void reset();

    // The level script's words: colours "specular" 0, "ambient" 1, "diffuse" 2 (else 0);
    // rotations "turn" 3, "head" 4 (else 3).
    static int colourSlot(const char* word);
    static int rotationSlot(const char* word);

    struct Change {
        uint32_t remaining = 0;
        uint32_t total = 0;
    };
    Change changes[5];
    Vector3 targetColour[3];
    Vector3 startColour[3];
    float anglePerStep[2] = {0.0f, 0.0f};  // turn, head

private:
    float* colourOf(int slot);
    void turn(int slot, float angle);
};
