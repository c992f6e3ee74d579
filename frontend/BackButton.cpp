/*
 * Closes a page by flagging its widgets and itself dead, without deleting them, before the owner
 * builds the main page.
 */
#include "frontend/BackButton.h"

#include "frontend/MenuState.h"

void BackButton::activate()
{
    owner->hidePanel();
    for (Node* node : hideList)
        node->dead = 1;
    dead = 1;
    owner->showMainPage();
}
