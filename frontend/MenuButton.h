#pragma once
#include "media/Button.h"

class MenuState;

// A button of the title screen: its action calls back into the menu that shows it.
class MenuButton : public Button {
public:
    void commit() override {}

    MenuState* owner = nullptr;  // set by the page that shows the button
};
