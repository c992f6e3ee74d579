#pragma once
#include "engine/Controller.h"

#include <string>

class Keyboard;
class Joystick;

// The real player's controller: six key bindings, two joystick buttons and the stick's first two axes.
class Controls : public Controller {
public:
    // Reads the given devices; null means the global ones, looked up on every query.
    explicit Controls(Keyboard* keyboard = nullptr, Joystick* joystick = nullptr);

    bool up() override;
    bool down() override;
    bool left() override;
    bool right() override;
    bool fire() override;
    bool bomb() override;

    void setUp(int code) { upKey = code; }
    void setDown(int code) { downKey = code; }
    void setLeft(int code) { leftKey = code; }
    void setRight(int code) { rightKey = code; }
    void setFire(int code) { fireKey = code; }
    void setBomb(int code) { bombKey = code; }
    void setJoyFire(int buttonIndex) { joyFire = buttonIndex; }
    void setJoyBomb(int buttonIndex) { joyBomb = buttonIndex; }

    // False when the file cannot be opened or holds no key=value line; the bindings then stay.
    bool load(const std::string& path);
    // False when the file cannot be created.
    bool save(const std::string& path) const;

    int upKey = 273;
    int downKey = 274;
    int leftKey = 276;
    int rightKey = 275;
    int fireKey = 306;
    int bombKey = 308;
    int joyFire = 0;
    int joyBomb = 1;

private:
    bool keyDown(int code) const;
    int stickAxis(int axisIndex) const;
    bool anyButton(int buttonIndex) const;

    Keyboard* keyboard_;
    Joystick* joystick_;
};

// The one instance is gControls (engine/Globals.h).
