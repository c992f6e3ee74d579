#pragma once
#include "engine/Controller.h"

// A scripted pilot: weaves up and down across the screen, drifts back and forth, fires all the
// time and, if asked, drops a bomb every 30 s. tick() once a game step.
class BenchPilot : public Controller {
public:
    explicit BenchPilot(bool bombs) : bombs(bombs) {}
    void tick() { ++t; }
    bool up() override { return (t / 40) % 2 == 0; }
    bool down() override { return (t / 40) % 2 == 1; }
    bool left() override { return (t / 150) % 3 == 2; }
    bool right() override { return (t / 150) % 3 == 0; }
    bool fire() override { return true; }
    bool bomb() override { return bombs && t % 600 == 300; }

private:
    bool bombs;
    long t = 0;
};
