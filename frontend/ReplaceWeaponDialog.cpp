/*
 * Asks whether to replace a fitted weapon. open() places the buttons and registers them with the
 * caller's handler list; the answer then runs confirm() or decline(). Both finish by raising
 * closeReplace in the context instead of closing the window themselves.
 */
#include "frontend/ReplaceWeaponDialog.h"

#include "engine/Globals.h"
#include "frontend/ShopState.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"

ReplaceWeaponDialog::ReplaceWeaponDialog()
{
    position.set(5.0f, 10.0f, 0.0f);
    width = 30.0f;
    height = 10.0f;
    layout();
    yesButton.action = &ReplaceWeaponDialog::confirm;
    noButton.action = &ReplaceWeaponDialog::decline;
    yesButton.left = yesButton.right = &noButton;
    noButton.left = noButton.right = &yesButton;
    addChild(&yesButton);
    addChild(&noButton);
    questionLabel.centred = 1;
    addChild(&questionLabel);
}

void ReplaceWeaponDialog::open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape)
{
    yesButton.position.set(5.0f, 2.0f, 0.0f);
    noButton.position.set(15.0f, 2.0f, 0.0f);
    questionLabel.position.set(15.0f, 6.0f, 0.0f);
    questionLabel.setFont(gFont);
    ShopState::setCaption(yesButton, "YES");
    ShopState::setCaption(noButton, "NO");
    handlers.push_back(&yesButton);
    handlers.push_back(&noButton);
    // Focus and escape both start on NO, so a hasty key press does not spend cash. Both flags are
    // set because an earlier opening may have left YES selected.
    noButton.selected = 1;
    yesButton.selected = 0;
    focus = &noButton;
    escape = &noButton;
    ShopState::settleWindow(*this);
}

void ReplaceWeaponDialog::confirm(ShopContext& c)
{
    Weapon* w = c.shownWeapon();
    if (w && c.ship) {
        // A reference to the ship's own slot, so the assignment below fits the weapon; any kind
        // but kSecondary goes to primary.
        Weapon*& fitted = w->kind == Weapon::kSecondary ? c.ship->secondary : c.ship->primary;
        // The outgoing weapon drops to level 1, which must happen before the slot is overwritten.
        if (fitted)
            fitted->level = 1;
        fitted = w;
        c.ship->cash -= c.price;
    }
    c.closeReplace = 1;
}

void ReplaceWeaponDialog::decline(ShopContext& c)
{
    c.closeReplace = 1;
}
