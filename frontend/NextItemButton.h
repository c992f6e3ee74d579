#pragma once
#include "frontend/ShopButton.h"

// NEXT: the following item (SWARM games skip what their ship cannot carry).
class NextItemButton : public ShopButton {
public:
    void activate() override;
};
