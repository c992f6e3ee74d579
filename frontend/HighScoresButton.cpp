/*
 * Swaps the main buttons for the score table through the owning menu.
 */
#include "frontend/HighScoresButton.h"

#include "frontend/MenuState.h"

void HighScoresButton::activate()
{
    // The panel is dead just for a moment: showHighScoresPage() clears the flag before it settles
    // the nodes.
    owner->hidePanel();
    owner->showHighScoresPage();
}
