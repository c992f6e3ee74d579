/*
 * Polls the joysticks during a capture and takes the first button found down, lowest stick first;
 * the number goes to the virtual setButton(), so a subclass can store it, while the stick's index
 * is dropped.
 */
#include "frontend/JoyBindingButton.h"

#include "engine/Globals.h"
#include "engine/Joystick.h"

#include <string>

void JoyBindingButton::captureButton()
{
    if (!gJoystick || gJoystick->countdown > 0)
        return;
    for (int stick = 0; stick < gJoystick->count; ++stick) {
        // A stick without an entry in buttonCounts is treated as having no buttons.
        const int buttons = stick < int(gJoystick->buttonCounts.size()) ? gJoystick->buttonCounts[stick] : 0;
        for (int b = 0; b < buttons; ++b) {
            if (gJoystick->button(stick, b)) {
                // Armed before the capture ends, so a capture begun right afterwards does not take
                // the same press.
                gJoystick->countdown = gJoystick->repeatDelay;
                setButton(b);
                return;
            }
        }
    }
}

void JoyBindingButton::setButton(int button)
{
    label.text = "JOY BUTTON " + std::to_string(button);
    editing = 0;
}
