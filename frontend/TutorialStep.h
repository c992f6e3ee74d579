#pragma once
#include <cstdint>
#include <string>

class Button;

// One record of the shop's guided tour: two lines shown for a number of steps, the item they
// show, up to two buttons that blink and whether the item's status line blinks.
struct TutorialStep {
    TutorialStep(const std::string& first, const std::string& second, int32_t shownItem, int32_t steps,
                 Button* blinkFirst, Button* blinkSecond, int32_t blinkStatus)
        : line1(first), line2(second), item(shownItem), duration(steps), blinkA(blinkFirst), blinkB(blinkSecond),
          highlight(blinkStatus)
    {
    }

    std::string line1;
    std::string line2;
    int32_t item;
    int32_t duration;
    // The last tour step of the record: its duration and those of every record before it.
    int32_t endStep = 0;
    Button* blinkA;
    Button* blinkB;
    int32_t highlight;
};
