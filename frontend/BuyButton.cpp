/*
 * Carries out a purchase on the shop context. Charges, lives, upgrades and a first secondary
 * weapon are paid for at once; a weapon that would displace another only raises a question, and no
 * cash is taken here for it.
 */
#include "frontend/BuyButton.h"

#include "player/PlayerShip.h"
#include "player/Weapon.h"

namespace {

void askReplace(ShopContext& c, const Weapon* fitted, const Weapon* shown)
{
    c.question = "REPLACE " + (fitted ? fitted->name : std::string()) + " BY " + shown->name + " ?";
    c.askReplace = 1;
}

}  // namespace

// Uses the price that the last step showed.
void BuyButton::activate()
{
    if (!context || !context->ship)
        return;
    ShopContext& c = *context;
    PlayerShip& ship = *c.ship;
    // An exact match is enough: a price of 500 with 500 in cash goes through and leaves 0.
    if (c.price > ship.cash)
        return;

    if (c.selectedItem == ShopContext::kCharge) {
        ship.bombs += 1;
        ship.cash -= c.price;
        return;
    }
    if (c.selectedItem == ShopContext::kExtraLife) {
        ship.lives += 1;
        ship.cash -= c.price;
        return;
    }
    Weapon* w = c.shownWeapon();
    if (!w)
        return;
    // A level at or above the top (a hand-made saved game) is never raised further.
    if (w == ship.primary || w == ship.secondary) {
        if (w->level < w->maxLevel()) {
            w->level += 1;
            ship.cash -= c.price;
        }
        return;
    }
    if (w->kind == Weapon::kSecondary) {
        // An empty secondary slot is filled without asking, whereas a primary weapon leads to the
        // question in any case.
        if (ship.secondary) {
            askReplace(c, ship.secondary, w);
        } else {
            ship.secondary = w;
            ship.cash -= c.price;
        }
        return;
    }
    askReplace(c, ship.primary, w);
}
