/*
 * Supplies a default open() that leaves the caller's handlers, focus and Escape control unchanged.
 */
#include "frontend/Dialog.h"

void Dialog::open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape)
{
    (void)handlers;
    (void)focus;
    (void)escape;
}
