#pragma once
#include "player/BoltShot.h"

// The side-shoot and turret bolts: wider bounds (+-60, +-40), and a sphere set once at launch.
class FixedSphereBolt : public BoltShot {
public:
    FixedSphereBolt()
    {
        boundX = 60.0f;
        boundY = 40.0f;
    }

protected:
    void flySphere() override {}
};
