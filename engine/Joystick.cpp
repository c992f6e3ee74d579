/*
 * Opens the sticks that the input source reports at construction and answers axis and button
 * queries about them. The three vectors run in parallel, one entry per stick, and the counts read
 * at construction bound the later queries. Run update once per loop iteration so the queries see
 * fresh values.
 */
#include "engine/Joystick.h"

#include "platform/InputSdl.h"

#include <cstdlib>

Joystick::Joystick(InputSource* source)
    : source_(source ? source : &InputSdl::instance())
{
    count = source_->joystickCount();
    for (int i = 0; i < count; ++i) {
        const bool open = source_->openJoystick(i);
        handles.push_back(i);
        // A stick that fails to open keeps its place with zero counts, so the indices stay aligned
        // and both queries pass over it.
        buttonCounts.push_back(open ? source_->joystickButtons(i) : 0);
        axisCounts.push_back(open ? source_->joystickAxes(i) : 0);
    }
}

void Joystick::update()
{
    source_->updateJoysticks();
    if (countdown > 0)
        --countdown;
}

int Joystick::axis(int axisIndex) const
{
    for (size_t i = 0; i < handles.size(); ++i) {
        if (axisIndex < 0 || axisIndex >= axisCounts[i])
            continue;
        // The raw value is returned, not rescaled: 9999 counts as rest, while 10000 comes back as
        // 10000.
        const int value = source_->joystickAxis(handles[i], axisIndex);
        if (std::abs(value) >= kDeadZone)
            return value;
    }
    return 0;
}

bool Joystick::button(int stick, int buttonIndex) const
{
    if (stick < 0 || static_cast<size_t>(stick) >= handles.size())
        return false;
    if (buttonIndex < 0 || buttonIndex >= buttonCounts[stick])
        return false;
    return source_->joystickButton(handles[stick], buttonIndex);
}
