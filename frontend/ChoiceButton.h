#pragma once
#include "frontend/ShopButton.h"

// A YES, NO or CANCEL button of a shop dialog: runs the dialog's answer on the context.
class ChoiceButton : public ShopButton {
public:
    using Action = void (*)(ShopContext& context);

    void activate() override;

    Action action = nullptr;
};
