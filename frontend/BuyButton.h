#pragma once
#include "frontend/ShopButton.h"

// BUY: pays for the shown item, or asks before a weapon replaces the fitted one.
class BuyButton : public ShopButton {
public:
    void activate() override;
};
