/*
 * Reads the global keyboard in two ways: takeNewKey() reports a press and arms its repeat counter,
 * while typedCharacter() ignores the counters and translates whatever typing key is held. This
 * lets a caller first detect a press and then ask what it types.
 */
#include "frontend/KeyReader.h"

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "platform/KeyText.h"

#include <cctype>

int KeyReader::takeNewKey()
{
    if (!gKeyboard)
        return -1;
    for (int key = 0; key < Keyboard::kKeyCodes; ++key) {
        if (key == 300 || key == 301)
            continue;
        if (gKeyboard->isDown(key) && gKeyboard->counters[key] == 0) {
            // While the counter is above 0 the key no longer counts as new.
            gKeyboard->counters[key] = gKeyboard->repeatDelay;
            return key;
        }
    }
    return -1;
}

bool KeyReader::typedCharacter(int& character)
{
    character = 0;
    if (!gKeyboard)
        return false;
    const int key = KeyText::lowestKeyDown(gKeyboard->keys, gKeyboard->keyCount);
    if (key < 0)
        return false;
    const int c = KeyText::translate(key, gKeyboard->keys, gKeyboard->keyCount);
    if (c)
        character = std::toupper(c);
    return true;
}
