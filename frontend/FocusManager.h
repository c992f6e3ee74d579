#pragma once
#include <cstdint>
#include <deque>
#include <list>
#include <vector>

class ButtonHandler;
class Dialog;
class MouseCursor;
class Node;

// Steps before the keyboard may move or activate again, and before a held left button may
// activate again; shared by every page of the menu and of the shop.
extern int32_t menuKeyDelay;
extern int32_t menuClickDelay;

// The controls of the page on screen and the focus among them: mouse hover, arrow keys, a click,
// Enter, Space or left Ctrl to activate, Escape for the page's Escape control or to cancel an edit.
// Dialogs set the page aside on the stacks and give it back when they close.
class FocusManager {
public:
    // SDL key codes the navigation reads.
    enum Key {
        KeyEnter = 13, KeyEscape = 27, KeySpace = 32, KeyUp = 273, KeyDown = 274, KeyRight = 275,
        KeyLeft = 276, KeyLeftCtrl = 306
    };

    // The one pointer node that the menu and the shop draw in place of the system cursor.
    static MouseCursor& cursor();

    // Once per step; reads the global keyboard and mouse.
    void navigate();
    // Puts the dialog's window into `roots` and hands it the controls.
    void openDialog(Dialog& dialog, std::list<Node*>& roots);
    // Takes the window off (its dead flag) and restores the page below it.
    void closeDialog(Dialog& dialog);

    std::vector<ButtonHandler*> handlers;
    std::deque<std::vector<ButtonHandler*>> savedLists;
    std::deque<ButtonHandler*> savedFocus;
    std::deque<ButtonHandler*> savedEscape;
    uint8_t editing = 0;
    float lastMouseX = -1.0f;
    float lastMouseY = -1.0f;
    ButtonHandler* focus = nullptr;
    ButtonHandler* escape = nullptr;
};
