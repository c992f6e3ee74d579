/*
 * Signals the start by raising a flag in the shop context, if one is set.
 */
#include "frontend/StartStageButton.h"

void StartStageButton::activate()
{
    if (context)
        context->startPressed = 1;
}
