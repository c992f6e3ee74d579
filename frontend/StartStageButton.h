#pragma once
#include "frontend/ShopButton.h"

// START: leaves the shop for the next stage.
class StartStageButton : public ShopButton {
public:
    void activate() override;
};
