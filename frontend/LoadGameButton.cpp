/*
 * Asks the owning menu to bring up the load window.
 */
#include "frontend/LoadGameButton.h"

#include "frontend/MenuState.h"

void LoadGameButton::activate()
{
    owner->showLoadPage();
}
