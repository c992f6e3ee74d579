/*
 * Passes a newly bound key on to the fire control too.
 */
#include "frontend/FireKeyButton.h"

#include "engine/Controls.h"
#include "engine/Globals.h"

void FireKeyButton::setKey(int key)
{
    KeyBindingButton::setKey(key);
    if (gControls)
        gControls->setFire(key);
}
