/*
 * Shows the key's name, then stores its code if the controls exist.
 */
#include "frontend/LeftKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void LeftKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setLeft(key);
}
