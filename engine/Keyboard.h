#pragma once

class InputSource;

// The held state of every key, plus a per-key repeat counter for menu-style hits.
class Keyboard {
public:
    // Key codes 0..kKeyCodes-1 have counters; any other code is never down.
    static constexpr int kKeyCodes = 322;

    explicit Keyboard(InputSource* source = nullptr);

    // Once per main-loop iteration: re-reads the key array and counts the repeat counters down.
    void update();
    // The key is held (false for codes outside the key array).
    bool isDown(int code) const;
    // True once when a key goes down, then again every `repeatDelay` updates while it stays down.
    bool keyHit(int code);

    int repeatDelay = 200;
    const unsigned char* keys = nullptr;
    int keyCount = 0;
    int counters[kKeyCodes] = {};

private:
    InputSource* source_;
};

// The one instance is gKeyboard (engine/Globals.h).
