#pragma once
#include "frontend/MenuButton.h"

// LOAD GAME opens the load window.
class LoadGameButton : public MenuButton {
public:
    void activate() override;
};
