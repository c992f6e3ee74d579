#pragma once
#include "frontend/ShopButton.h"

// SAVE: asks for the save window, or refuses while a cheat is on.
class SaveGameButton : public ShopButton {
public:
    void activate() override;
};
