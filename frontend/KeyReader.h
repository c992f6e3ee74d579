#pragma once

// Typed input for the text fields and the title screen's codes, over the global keyboard.
class KeyReader {
public:
    // The lowest key code (0..321, lock keys aside) that is down with its repeat counter at 0,
    // armed as Keyboard::keyHit arms it; -1 when no key is newly pressed.
    static int takeNewKey();
    // True when a key that can type is down; `character` is then what it types (0 for nothing),
    // upper-cased.
    static bool typedCharacter(int& character);
};
