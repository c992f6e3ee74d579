/*
 * Opens the options page through owner, which must be set before activation.
 */
#include "frontend/OptionsButton.h"

#include "frontend/MenuState.h"

void OptionsButton::activate()
{
    owner->showOptionsPage();
}
