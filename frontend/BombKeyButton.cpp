/*
 * Updates the button through its base class first, then passes the same key to gControls if that
 * exists.
 */
#include "frontend/BombKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void BombKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setBomb(key);
}
