/*
 * Shows the button's name, then stores its number if the controls exist.
 */
#include "frontend/JoyBombButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void JoyBombButton::setButton(int button)
{
    JoyBindingButton::setButton(button);
    if (gControls)
        gControls->setJoyBomb(button);
}
