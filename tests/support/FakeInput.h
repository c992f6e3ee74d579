/*
 * Answers the game's input queries from plain public fields, so a test presses a key or moves a
 * stick by writing the field before the next query. The counts reported to the game are the sizes
 * of the vectors.
 */
#pragma once
#include "platform/InputSource.h"

#include <vector>

// Input state a test sets by hand: a key array, sticks with buttons and axes, a pointer.
class FakeInput : public InputSource {
public:
    struct Stick {
        bool opens = true;
        std::vector<int> axes;
        std::vector<bool> buttons;
    };

    std::vector<unsigned char> keys = std::vector<unsigned char>(323, 0);
    std::vector<Stick> sticks;
    int mouseX = 0, mouseY = 0;
    unsigned mouseButtons = 0;
    int joystickUpdates = 0;

    const unsigned char* keyState(int& count) override
    {
        count = static_cast<int>(keys.size());
        // The pointer leads into keys itself: it shows later key writes, but goes stale when the
        // vector is resized.
        return keys.data();
    }
    int joystickCount() override { return static_cast<int>(sticks.size()); }
    bool openJoystick(int index) override { return sticks[index].opens; }
    int joystickButtons(int index) override { return static_cast<int>(sticks[index].buttons.size()); }
    int joystickAxes(int index) override { return static_cast<int>(sticks[index].axes.size()); }
    void updateJoysticks() override { ++joystickUpdates; }
    // at() throws std::out_of_range for a stick or axis the test did not set up.
    int joystickAxis(int index, int axis) override { return sticks.at(index).axes.at(axis); }
    bool joystickButton(int index, int button) override { return sticks.at(index).buttons.at(button); }
    unsigned mouseState(int& x, int& y) override
    {
        x = mouseX;
        y = mouseY;
        return mouseButtons;
    }
};
