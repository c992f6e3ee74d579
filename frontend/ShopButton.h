#pragma once
#include "frontend/ShopContext.h"
#include "media/Button.h"

// A button of the shop or of one of its dialogs: its action only writes into the shop's context.
class ShopButton : public Button {
public:
    void commit() override {}

    ShopContext* context = nullptr;
};
