#pragma once
#include "frontend/ChoiceButton.h"
#include "frontend/Dialog.h"
#include "media/TextLabel.h"

// The question of the first visits: would the player like the guided tour?
class TutorialDialog : public Dialog {
public:
    TutorialDialog();

    // YES is the focus, NO the Escape control.
    void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape) override;
    static void accept(ShopContext& context);
    static void decline(ShopContext& context);

    ChoiceButton yesButton;
    ChoiceButton noButton;
    TextLabel upperLabel;
    TextLabel lowerLabel;
};
