#pragma once

// What the ship asks each step; the player's bindings, or a script in the shop and in tests.
class Controller {
public:
    virtual ~Controller() = default;
    virtual bool up() = 0;
    virtual bool down() = 0;
    virtual bool left() = 0;
    virtual bool right() = 0;
    virtual bool fire() = 0;
    virtual bool bomb() = 0;
};
