/*
 * Asks a yes or no question and leaves the answer as flags in the shop context. The constructor
 * does the lasting work of layout, actions and links, while open prepares one showing and hands
 * the buttons to the caller. The dialog does not close itself: either answer raises closeTutorial.
 */
#include "frontend/TutorialDialog.h"

#include "engine/Globals.h"
#include "frontend/ShopState.h"

TutorialDialog::TutorialDialog()
{
    position.set(5.0f, 10.0f, 0.0f);
    width = 30.0f;
    height = 10.0f;
    layout();
    yesButton.action = &TutorialDialog::accept;
    noButton.action = &TutorialDialog::decline;
    yesButton.position.set(5.0f, 2.0f, 0.0f);
    noButton.position.set(15.0f, 2.0f, 0.0f);
    // With two buttons, left and right both lead to the other one, so the focus wraps.
    yesButton.left = yesButton.right = &noButton;
    noButton.left = noButton.right = &yesButton;
    upperLabel.centred = 1;
    upperLabel.position.set(15.0f, 7.5f, 0.0f);
    lowerLabel.centred = 1;
    lowerLabel.position.set(15.0f, 6.5f, 0.0f);
    addChild(&yesButton);
    addChild(&noButton);
    addChild(&upperLabel);
    addChild(&lowerLabel);
}

void TutorialDialog::open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape)
{
    upperLabel.text = "IT IS THE FIRST TIME YOU HAVE ENTERED THE SHOP";
    lowerLabel.text = "WOULD YOU LIKE TO FOLLOW THE TUTORIAL ?";
    upperLabel.setFont(gFont);
    lowerLabel.setFont(gFont);
    ShopState::setCaption(yesButton, "YES");
    ShopState::setCaption(noButton, "NO");
    handlers.push_back(&yesButton);
    handlers.push_back(&noButton);
    // Set on both buttons because an earlier showing may have left NO selected; it must agree with
    // the focus below.
    yesButton.selected = 1;
    noButton.selected = 0;
    focus = &yesButton;
    escape = &noButton;
    ShopState::settleWindow(*this);
}

void TutorialDialog::accept(ShopContext& c)
{
    c.tutorialAccepted = 1;
    c.closeTutorial = 1;
}

void TutorialDialog::decline(ShopContext& c)
{
    // Written out so that an earlier YES does not linger.
    c.tutorialAccepted = 0;
    c.closeTutorial = 1;
}
