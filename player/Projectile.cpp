/*
 * Credits a hit's points and cash to the player's ship.
 */
#include "player/Projectile.h"

#include "engine/Globals.h"
#include "player/PlayerShip.h"

void Projectile::impact(int32_t points, int32_t cash)
{
    if (gPlayerShip) {
        gPlayerShip->score += points;
        gPlayerShip->cash += cash;
    }
}
