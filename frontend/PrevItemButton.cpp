/*
 * Steps the shop one item back, or does nothing without a context.
 */
#include "frontend/PrevItemButton.h"

void PrevItemButton::activate()
{
    if (context)
        context->stepItem(-1);
}
