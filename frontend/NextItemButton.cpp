/*
 * Steps the shop one item forward, or does nothing without a context.
 */
#include "frontend/NextItemButton.h"

void NextItemButton::activate()
{
    if (context)
        context->stepItem(1);
}
