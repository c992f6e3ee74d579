/*
 * Swaps the owner's panel for the difficulty page when activated.
 */
#include "frontend/StartGameButton.h"

#include "frontend/MenuState.h"

void StartGameButton::activate()
{
    owner->hidePanel();
    owner->showDifficultyPage();
}
