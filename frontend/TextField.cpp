/*
 * Turns key presses into edits of the text and shows them through the button's label. An edit
 * reaches the label at the next update, which rebuilds it from the text.
 */
#include "frontend/TextField.h"

#include "frontend/KeyReader.h"

void TextField::update()
{
    if (editing) {
        // The tick runs from 0 to 4, so the cursor flips on every fifth update.
        cursorTick = (cursorTick + 1) % 5;
        if (cursorTick == 0)
            cursorHidden = !cursorHidden;
        // A blank in place of the cursor keeps the centred caption from shifting.
        label.text = text + (cursorHidden ? " " : "|");
    } else {
        label.text = text;
    }
    Button::update();
}

void TextField::keyInput()
{
    const int key = KeyReader::takeNewKey();
    if (key < 0)
        return;
    if (key == kKeyBackspace) {
        if (!text.empty())
            text.pop_back();
        return;
    }
    if (key == kKeyEnter || key == kKeyPadEnter) {
        editing = 0;
        commit();
        return;
    }
    // Tested after Backspace and Enter, so a full field can still be shortened or committed.
    if (int(text.size()) >= maxLength)
        return;
    int character = 0;
    if (KeyReader::typedCharacter(character) && character)
        text += char(character);
}
