/*
 * Passes a new key to the game's controls, when they exist, after the base class has handled it.
 */
#include "frontend/UpKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void UpKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setUp(key);
}
