/*
 * Polls the pointer and maps window pixels to menu units.
 */
#include "engine/Mouse.h"

#include "platform/InputSdl.h"

Mouse::Mouse(InputSource* source)
    : source_(source ? source : &InputSdl::instance())
{
}

void Mouse::update()
{
    const unsigned buttons = source_->mouseState(rawX, rawY);
    if (width > 0.0f && height > 0.0f) {
        x = rawX * 40.0f / width;
        // Window y grows downward, so it is flipped: in a 640 x 480 window, pixel (320, 120)
        // becomes (20, 22.5).
        y = (height - rawY) * 30.0f / height;
    }
    leftButton = (buttons & InputSource::kMouseLeft) != 0;
    middleButton = (buttons & InputSource::kMouseMiddle) != 0;
}
