#pragma once
#include "frontend/ShopButton.h"

// PREV: the item before (SWARM games skip what their ship cannot carry).
class PrevItemButton : public ShopButton {
public:
    void activate() override;
};
