#pragma once
#include "frontend/MenuButton.h"

// START GAME opens the difficulty choice.
class StartGameButton : public MenuButton {
public:
    void activate() override;
};
