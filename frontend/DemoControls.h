#pragma once
#include "engine/Controller.h"

// The shop's demonstration ship holds its place and keeps its fire button down.
class DemoControls : public Controller {
public:
    bool up() override { return false; }
    bool down() override { return false; }
    bool left() override { return false; }
    bool right() override { return false; }
    bool fire() override { return true; }
    bool bomb() override { return false; }
};
