#pragma once
#include <string>

// The desktop keyboard layout as the menus need it: which character a held key types and what a
// key is called. Characters come from the translation SDL attaches to key-down events; keys are
// ranked as the desktop's virtual-key numbers rank them, so the lowest-numbered key down wins.
class KeyText {
public:
    static constexpr int kKeyCodes = 323;

    // Asks SDL to attach the typed character to key-down events (once, after the video starts).
    static void enable();
    // The main loop reports every key-down event: the key and the character it typed (0 = none).
    static void noteKeyDown(int key, unsigned unicode);
    // Forgets every noted character (tests).
    static void reset();

    // The virtual-key number of an SDL key code, 0 when it has none.
    static int virtualKey(int key);
    // The SDL key code of the lowest virtual key from 32 to 255 that is down in `keys` (Shift,
    // left Ctrl and right Alt do not count; neither do the lock keys, which SDL reports as held
    // while their light is on), or -1 when there is none.
    static int lowestKeyDown(const unsigned char* keys, int count);
    // The printable character (32..126) that `key` types with the modifiers held in `keys`, or 0.
    // A key typed with Ctrl held gives nothing: it would be a control code.
    static int translate(int key, const unsigned char* keys, int count);

    // The layout's name of a keyboard scan code (set-1, +0x80 for the extended keys); empty when
    // the table has none.
    static std::string keyName(int scanCode);
    // SDL's own name of a key code, in capitals ("RIGHT CTRL", "UNKNOWN KEY" for one SDL has no name
    // for); empty for a code outside SDL's range.
    static std::string sdlKeyName(int key);
};
