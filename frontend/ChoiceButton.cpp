/*
 * Runs the stored function on the shop context; without a function or context, the press has no
 * effect.
 */
#include "frontend/ChoiceButton.h"

void ChoiceButton::activate()
{
    if (action && context)
        action(*context);
}
