#pragma once
#include "frontend/MenuButton.h"

// HIGH SCORES shows the table.
class HighScoresButton : public MenuButton {
public:
    void activate() override;
};
