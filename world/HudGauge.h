#pragma once
#include "media/QuadNode.h"

// The hornet-energy bar of SWARM mode: a red-to-green fill inside a ticked white frame.
class HudGauge : public QuadNode {
public:
    HudGauge();

    void storePrevious() override;
    void interpolate(float alpha) override;
    void draw() override;

    float maximum = 5.0f;
    float value = 0.0f;
    float previousValue = 0.0f;
    float renderValue = 0.0f;
};
