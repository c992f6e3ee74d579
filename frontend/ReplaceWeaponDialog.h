#pragma once
#include "frontend/ChoiceButton.h"
#include "frontend/Dialog.h"
#include "media/TextLabel.h"

// The YES/NO question BUY asks before a new weapon takes the place of the fitted one.
class ReplaceWeaponDialog : public Dialog {
public:
    ReplaceWeaponDialog();

    // NO is the focus and the Escape control.
    void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape) override;
    // YES: the shown weapon is fitted, the one it replaces goes back to level 1, the price is paid.
    static void confirm(ShopContext& context);
    // NO or Escape: nothing changes.
    static void decline(ShopContext& context);

    ChoiceButton yesButton;
    ChoiceButton noButton;
    TextLabel questionLabel;
};
