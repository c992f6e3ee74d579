/*
 * Moves the focus of a menu between its controls by mouse and keyboard, and activates the focused
 * one. navigate handles one step of input; a control that is being edited takes the keys first.
 * openDialog puts the current controls, focus and escape target on three stacks and lets the
 * dialog fill in its own; closeDialog brings them back, so dialogs must close in reverse order.
 */
#include "frontend/FocusManager.h"

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Mouse.h"
#include "frontend/Dialog.h"
#include "media/ButtonHandler.h"
#include "media/MouseCursor.h"

// Both delays count calls of navigate and are shared by all focus managers.
int32_t menuKeyDelay = 0;
int32_t menuClickDelay = 0;

namespace {

// Strictly inside: a pointer on the edge belongs to no control.
bool inside(const ButtonHandler* h, float x, float y)
{
    return h->hitLeft < x && x < h->hitRight && h->hitBottom < y && y < h->hitTop;
}

bool hit(int key) { return gKeyboard && gKeyboard->keyHit(key); }

}  // namespace

MouseCursor& FocusManager::cursor()
{
    // One pointer serves all focus managers; it is built on first use.
    static MouseCursor pointer;
    return pointer;
}

void FocusManager::navigate()
{
    if (!focus)
        return;

    if (editing) {
        if (hit(KeyEscape)) {
            focus->cancel();
            editing = 0;
        } else if (focus->editing) {
            // All other input waits while a control is edited, and the delays stand still.
            focus->keyInput();
            return;
        } else {
            editing = 0;
        }
    }

    if (menuKeyDelay > 0)
        --menuKeyDelay;
    if (menuClickDelay > 0)
        --menuClickDelay;

    const float x = gMouse ? gMouse->x : 0.0f;
    const float y = gMouse ? gMouse->y : 0.0f;
    const bool leftDown = gMouse && gMouse->leftButton;

    if (x != lastMouseX || y != lastMouseY || (leftDown && menuClickDelay != 0)) {
        for (ButtonHandler* h : handlers) {
            if (inside(h, x, y)) {
                // The old focus is cleared before the new one is set, so this also works when they
                // are the same control. Where controls overlap, the later one in the list wins.
                focus->selected = 0;
                focus = h;
                h->selected = 1;
            } else if (h != focus) {
                h->selected = 0;
            }
        }
    }
    for (ButtonHandler* h : handlers)
        if (h != focus)
            h->selected = 0;

    lastMouseX = x;
    lastMouseY = y;

    if (leftDown && inside(focus, x, y) && menuClickDelay <= 0) {
        focus->activate();
        // activate may replace or clear the focus, for instance through a dialog, so it is tested
        // again.
        editing = focus ? focus->editing : 0;
        menuClickDelay = 20;
    }
    // Letting go allows the next click at once, while a held button activates again only after 20
    // calls.
    if (!leftDown)
        menuClickDelay = 0;
    if (!focus)
        return;

    // keyHit arms each key it tests: the order of the tests decides which keys a later reader
    // of the keyboard still sees as new.
    if (!editing && hit(KeyEscape) && escape) {
        escape->activate();
        menuKeyDelay = 10;
    }
    if (!focus)
        return;

    if (hit(KeyEnter) || hit(KeyLeftCtrl) || hit(KeySpace)) {
        if (menuKeyDelay <= 0) {
            focus->activate();
            editing = focus ? focus->editing : 0;
            menuKeyDelay = 20;
        }
        return;
    }
    ButtonHandler* target = nullptr;
    if (hit(KeyUp))
        target = focus->up;
    else if (hit(KeyDown))
        target = focus->down;
    else if (hit(KeyLeft))
        target = focus->left;
    else if (hit(KeyRight))
        target = focus->right;
    else {
        menuKeyDelay = 0;
        return;
    }
    if (menuKeyDelay <= 0) {
        // The link must lead to a control. One that leads back to the same control works, since
        // selected is cleared first and then set.
        focus->selected = 0;
        target->selected = 1;
        focus = target;
        menuKeyDelay = 10;
    }
}

void FocusManager::openDialog(Dialog& dialog, std::list<Node*>& roots)
{
    dialog.dead = 0;
    dialog.parent = nullptr;
    roots.push_back(&dialog);
    // The three stacks grow and shrink together, so closeDialog needs to test only one for being
    // empty.
    savedLists.push_back(handlers);
    handlers.clear();
    savedFocus.push_back(focus);
    savedEscape.push_back(escape);
    dialog.open(handlers, focus, escape);
}

void FocusManager::closeDialog(Dialog& dialog)
{
    dialog.dead = 1;
    if (savedLists.empty())
        return;
    handlers = savedLists.back();
    savedLists.pop_back();
    escape = savedEscape.back();
    savedEscape.pop_back();
    focus = savedFocus.back();
    savedFocus.pop_back();
}
