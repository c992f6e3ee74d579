#pragma once
#include <string>

#include "frontend/MenuButton.h"

// A button of the controls page showing a key binding: activating it captures the next key
// pressed, Escape puts the old name back.
class KeyBindingButton : public MenuButton {
public:
    KeyBindingButton();

    void activate() override;
    void keyInput() override { captureKey(); }
    void cancel() override;
    // Names the key and ends the capture; the subclasses also store it.
    virtual void setKey(int key);

    void captureKey();
    // The keyboard scan code (set 1, +0x80 for the extended keys) of an SDL key code; 0 for a key
    // the table does not list or a code outside it.
    static int sdlKeyToScanCode(int key);

    std::string savedLabel;
};
