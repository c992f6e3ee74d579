/*
 * Turns held keys into characters and names for the menus. The character SDL reports with each
 * key-down is noted per key code, and translate uses that note first, falling back on a US layout
 * for keys not yet pressed. Separately, a table built once ranks the key codes by virtual-key
 * number, and lowestKeyDown walks it to pick one key out of those held. The notes are unguarded
 * global state, so calls belong on one thread.
 */
#include "platform/KeyText.h"

#include <SDL/SDL.h>

#include <cctype>

namespace {

// Characters noted from key-down events; -1 while a key has not been pressed yet.
int gNoted[KeyText::kKeyCodes];
bool gNotedReady = false;

// A zeroed array would not do, because 0 is a real note meaning that the key types nothing; -1
// marks a key never seen.
void prepareNoted()
{
    if (gNotedReady)
        return;
    for (int& c : gNoted)
        c = -1;
    gNotedReady = true;
}

struct KeyPair {
    int key;
    int value;
};

// SDL key code -> virtual-key number, for the keys beyond the letters and digits.
const KeyPair kVirtualKeys[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_PAUSE, 19}, {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32}, {SDLK_QUOTE, 222}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191}, {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_LESS, 226},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_BACKQUOTE, 192},
    {SDLK_DELETE, 46}, {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111}, {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_MINUS, 109}, {SDLK_KP_PLUS, 107}, {SDLK_KP_ENTER, 13}, {SDLK_UP, 38}, {SDLK_DOWN, 40},
    {SDLK_RIGHT, 39}, {SDLK_LEFT, 37}, {SDLK_INSERT, 45}, {SDLK_HOME, 36}, {SDLK_END, 35},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_SCROLLOCK, 145}, {SDLK_RSHIFT, 161},
    {SDLK_LSHIFT, 160}, {SDLK_RCTRL, 163}, {SDLK_LCTRL, 162}, {SDLK_RALT, 165}, {SDLK_LALT, 164},
    {SDLK_LSUPER, 91}, {SDLK_RSUPER, 92}, {SDLK_MODE, 165}, {SDLK_HELP, 47}, {SDLK_PRINT, 44},
    {SDLK_MENU, 93},
};

// Letters, digits, keypad digits and function keys are contiguous in both numberings and are
// mapped by offset: SDLK_c gives 67, SDLK_KP3 gives 99 and SDLK_F5 gives 116. The remaining keys
// are searched in the table, and 0 means there is no number.
int buildVirtualKey(int key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return key;
    if (key >= SDLK_KP0 && key <= SDLK_KP9)
        return 96 + (key - SDLK_KP0);
    if (key >= SDLK_F1 && key <= SDLK_F15)
        return 112 + (key - SDLK_F1);
    for (const KeyPair& p : kVirtualKeys)
        if (p.key == key)
            return p.value;
    return 0;
}

// Keys in virtual-key order (ties keep the SDL order), built once.
struct KeyOrder {
    int keys[KeyText::kKeyCodes];
    int count = 0;
    int virtualKeys[KeyText::kKeyCodes];

    KeyOrder()
    {
        for (int k = 0; k < KeyText::kKeyCodes; ++k)
            virtualKeys[k] = buildVirtualKey(k);
        // Starting at 32 keeps Backspace, Tab, Return, Pause and Escape out of the order, along
        // with keys that have no number. Each key has a single number and so is added at most
        // once, which keeps count within the array.
        for (int vk = 32; vk <= 255; ++vk)
            for (int k = 0; k < KeyText::kKeyCodes; ++k)
                if (virtualKeys[k] == vk)
                    keys[count++] = k;
    }
};

const KeyOrder& keyOrder()
{
    static const KeyOrder order;
    return order;
}

// Treats a null array or a code beyond its length as not pressed, so callers need no checks of
// their own.
bool down(const unsigned char* keys, int count, int key) { return keys && key >= 0 && key < count && keys[key]; }

// What a US layout types, for keys whose key-down event was never seen.
int usCharacter(int key, bool shift)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return shift ? 'A' + (key - SDLK_a) : key;
    // Keypad digits ignore Shift.
    if (key >= SDLK_KP0 && key <= SDLK_KP9)
        return '0' + (key - SDLK_KP0);
    static const char plain[] = "0123456789";
    static const char shifted[] = ")!@#$%^&*(";
    // The two strings run in parallel by digit: with Shift, SDLK_2 picks index 2, '@'.
    if (key >= SDLK_0 && key <= SDLK_9)
        return shift ? shifted[key - SDLK_0] : plain[key - SDLK_0];
    static const struct {
        int key;
        char plain, shifted;
    } punctuation[] = {
        {SDLK_SPACE, ' ', ' '}, {SDLK_QUOTE, '\'', '"'}, {SDLK_COMMA, ',', '<'}, {SDLK_MINUS, '-', '_'},
        {SDLK_PERIOD, '.', '>'}, {SDLK_SLASH, '/', '?'}, {SDLK_SEMICOLON, ';', ':'}, {SDLK_EQUALS, '=', '+'},
        {SDLK_LEFTBRACKET, '[', '{'}, {SDLK_BACKSLASH, '\\', '|'}, {SDLK_RIGHTBRACKET, ']', '}'},
        {SDLK_BACKQUOTE, '`', '~'}, {SDLK_KP_PERIOD, '.', '.'}, {SDLK_KP_DIVIDE, '/', '/'},
        {SDLK_KP_MULTIPLY, '*', '*'}, {SDLK_KP_MINUS, '-', '-'}, {SDLK_KP_PLUS, '+', '+'},
    };
    for (const auto& p : punctuation)
        if (p.key == key)
            return shift ? p.shifted : p.plain;
    return 0;
}

}  // namespace

// Until this has run, SDL 1.2 reports 0 as the character of each key. noteKeyDown would store that
// as a key that types nothing, and the US fallback would not step in.
void KeyText::enable() { SDL_EnableUNICODE(1); }

void KeyText::noteKeyDown(int key, unsigned unicode)
{
    // Must come before the store, or a later first preparation would wipe the note with -1.
    prepareNoted();
    if (key > 0 && key < kKeyCodes)
        gNoted[key] = int(unicode);
}

void KeyText::reset()
{
    // Dropping the flag makes prepareNoted fill the array again.
    gNotedReady = false;
    prepareNoted();
}

int KeyText::virtualKey(int key)
{
    if (key < 0 || key >= kKeyCodes)
        return 0;
    return keyOrder().virtualKeys[key];
}

int KeyText::lowestKeyDown(const unsigned char* keys, int count)
{
    const KeyOrder& order = keyOrder();
    // The order is ascending, so the first key found down is the answer: with Space (32) and A
    // (65) both held, Space is returned.
    for (int i = 0; i < order.count; ++i) {
        const int key = order.keys[i];
        const int vk = order.virtualKeys[key];
        // 160 and 161 are the Shift keys, 162 is left Ctrl and 165 is right Alt or the mode key.
        // Left Alt (164) and right Ctrl (163) are not skipped and can be returned.
        if (vk == 160 || vk == 161 || vk == 162 || vk == 165)
            continue;
        if (down(keys, count, key))
            return key;
    }
    return -1;
}

int KeyText::translate(int key, const unsigned char* keys, int count)
{
    if (key <= 0 || key >= kKeyCodes)
        return 0;
    if (down(keys, count, SDLK_LCTRL) || down(keys, count, SDLK_RCTRL))
        return 0;
    prepareNoted();
    // A noted character already reflects Shift as it was at the latest key-down; the Shift state
    // in keys matters only for the fallback.
    int c = gNoted[key];
    if (c < 0)
        c = usCharacter(key, down(keys, count, SDLK_LSHIFT) || down(keys, count, SDLK_RSHIFT));
    // Drops control codes such as the 13 of Return, and also anything beyond ASCII: a noted 233
    // gives 0.
    return c >= 32 && c <= 126 ? c : 0;
}

std::string KeyText::keyName(int scanCode)
{
    // The position is the scan code, so 16 is Q and 30 is A; the blank entries hold places and
    // cannot be removed without shifting the names after them.
    static const char* const kNames[0x80] = {
        "", "ESC", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "BACKSPACE", "TAB",
        "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "ENTER", "CTRL", "A", "S",
        "D", "F", "G", "H", "J", "K", "L", ";", "'", "`", "SHIFT", "\\", "Z", "X", "C", "V",
        "B", "N", "M", ",", ".", "/", "RIGHT SHIFT", "NUM *", "ALT", "SPACE", "CAPS LOCK", "F1", "F2", "F3",
        "F4", "F5", "F6", "F7", "F8", "F9", "F10", "NUM LOCK", "SCROLL LOCK", "NUM 7", "NUM 8", "NUM 9", "NUM -", "NUM 4", "NUM 5", "NUM 6",
        "NUM +", "NUM 1", "NUM 2", "NUM 3", "NUM 0", "NUM DEL", "", "", "", "F11", "F12", "", "", "", "", "",
        "", "", "", "", "F13", "F14", "F15", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    };
    if (scanCode < 0 || scanCode >= 0x80)
        return "";
    return kNames[scanCode];
}

std::string KeyText::sdlKeyName(int key)
{
    if (key < 0 || key >= SDLK_LAST)
        return "";
    const char* name = SDL_GetKeyName(SDLKey(key));
    // Copied before the change to capitals, since the returned name belongs to SDL.
    std::string text = name ? name : "";
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
