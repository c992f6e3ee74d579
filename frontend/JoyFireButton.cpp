/*
 * Shows the button's name, then stores its number if the controls exist.
 */
#include "frontend/JoyFireButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void JoyFireButton::setButton(int button)
{
    JoyBindingButton::setButton(button);
    if (gControls)
        gControls->setJoyFire(button);
}
