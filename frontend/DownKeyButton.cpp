/*
 * Sets the key on the base button, then on gControls when it exists, so both hold the same
 * binding.
 */
#include "frontend/DownKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void DownKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setDown(key);
}
