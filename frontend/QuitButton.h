#pragma once
#include "frontend/MenuButton.h"

// QUIT asks the main loop to end the program, which then writes its files.
class QuitButton : public MenuButton {
public:
    void activate() override;
};
