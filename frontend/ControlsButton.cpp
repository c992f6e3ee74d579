/*
 * Switches to the controls page, hiding the current panel before the owner shows the new one.
 */
#include "frontend/ControlsButton.h"

#include "frontend/MenuState.h"

void ControlsButton::activate()
{
    owner->hidePanel();
    owner->showControlsPage();
}
