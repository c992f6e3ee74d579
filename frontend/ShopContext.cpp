/*
 * Looks up the weapon behind the selected index and moves the selection round the shop's items.
 */
#include "frontend/ShopContext.h"

#include "engine/Profile.h"
#include "player/Weapon.h"

Weapon* ShopContext::shownWeapon() const
{
    return selectedItem >= 0 && selectedItem < kWeaponCount ? items[selectedItem] : nullptr;
}

void ShopContext::stepItem(int direction)
{
    const bool swarm = profile && profile->swarmMode;
    // At most one full round, so the loop ends whatever is skipped.
    for (int tries = 0; tries < kItemCount; ++tries) {
        // Adding the count keeps a step down from 0 in range: -1 % 12 is -1, and -1 + 12 gives 11.
        selectedItem = ((selectedItem + direction) % kItemCount + kItemCount) % kItemCount;
        const Weapon* w = shownWeapon();
        const bool skipped = swarm && (selectedItem == kCharge || (w && w->kind == Weapon::kSecondary));
        if (!skipped)
            return;
    }
}
