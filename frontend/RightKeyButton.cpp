/*
 * Storing the binding also passes the key to the live controls, if any.
 */
#include "frontend/RightKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void RightKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setRight(key);
}
