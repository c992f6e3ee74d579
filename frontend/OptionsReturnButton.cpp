/*
 * Passes the choices on through owner, and does nothing without one.
 */
#include "frontend/OptionsReturnButton.h"

#include "frontend/MenuState.h"

void OptionsReturnButton::activate()
{
    if (owner)
        owner->applyVideoOptions();
}
