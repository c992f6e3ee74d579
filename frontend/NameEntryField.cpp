/*
 * Saves the text when editing starts so cancel() can restore it; commit() records the score before
 * showing the table.
 */
#include "frontend/NameEntryField.h"

#include "frontend/MenuState.h"

void NameEntryField::activate()
{
    savedText = text;
    editing = 1;
}

void NameEntryField::cancel()
{
    text = savedText;
    editing = 0;
}

void NameEntryField::commit()
{
    if (!owner)
        return;
    owner->commitHighScore();
    owner->showHighScoresPage();
}
