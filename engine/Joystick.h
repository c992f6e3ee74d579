#pragma once
#include <vector>

class InputSource;

// Every joystick present at start-up, read through one dead zone.
class Joystick {
public:
    static constexpr int kDeadZone = 10000;

    explicit Joystick(InputSource* source = nullptr);

    // Once per main-loop iteration: refreshes the sticks and counts `countdown` down.
    void update();
    // The value of `axisIndex` on the first joystick past the dead zone; 0 when none is.
    int axis(int axisIndex) const;
    // Button `button` of joystick `stick` is down (false for any index outside its counts).
    bool button(int stick, int button) const;

    std::vector<int> handles;
    int count = 0;
    std::vector<int> buttonCounts;
    std::vector<int> axisCounts;
    int countdown = 0;
    int repeatDelay = 20;

private:
    InputSource* source_;
};

// The one instance is gJoystick (engine/Globals.h).
