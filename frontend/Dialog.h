#pragma once
#include <vector>

#include "media/Panel.h"

class ButtonHandler;

// A modal window: its Panel part is what goes on screen; open() takes over the page's controls.
class Dialog : public Panel {
public:
    // Lays out the window, sets its texts, appends its buttons to `handlers` and chooses the
    // focus and the Escape control.
    virtual void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape);
};
