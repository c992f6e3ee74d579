/*
 * A press raises one flag for the shop's step; without a context it does nothing.
 */
#include "frontend/SaveGameButton.h"

#include "engine/Profile.h"

void SaveGameButton::activate()
{
    if (!context)
        return;
    if (context->profile && context->profile->cheatEnabled)
        context->saveRefused = 1;
    else
        context->openSave = 1;
}
