#include "frontend/LoadSlotButton.h"

#include "engine/Profile.h"
#include "engine/SavedGame.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"

namespace {

// The check words catch a damaged file, not a hand-made one: a value the game would index its
// tables with must be in range, or the slot counts as empty. The secondary level is a weapon level
// unless the game goes on in SWARM mode, which a slot saved in SWARM does only while it is unlocked.
bool isPlayable(const SavedGame& rec, bool swarm)
{
    if (rec.stage < 1 || rec.stage > 12 || rec.difficulty < 0 || rec.difficulty > 2)
        return false;
    if (rec.primaryLevel < 1 || rec.primaryLevel > 7)
        return false;
    if (!swarm && rec.secondaryCode >= 0 && rec.secondaryCode <= 4 && (rec.secondaryLevel < 1 || rec.secondaryLevel > 5))
        return false;
    return true;
}

}  // namespace

void LoadSlotButton::activate()
{
    if (!profile || !ship || slotIndex < 0 || slotIndex >= SavedGame::kSlots)
        return;
    const SavedGame& rec = profile->savedGames[slotIndex];
    const bool swarm = profile->swarmUnlocked && (rec.flags & 2);
    if (rec.stage == 0 || !isPlayable(rec, swarm))
        return;

    // The all-in-one cheat keeps its flag; it does nothing while cheats are off.
    profile->cheatEnabled = 0;
    profile->cheatCash = 0;
    profile->cheatLives = 0;
    profile->cheatInfiniteBombs = 0;
    profile->cheatTachyonHornets = 0;
    profile->cheatWavesTorpedoes = 0;
    profile->turboMode = (profile->turboUnlocked && (rec.flags & 1)) ? 1 : 0;
    profile->swarmMode = swarm ? 1 : 0;

    ship->reset();
    ship->setPrimaryWeapon(rec.primaryCode);
    if (ship->primary)
        ship->primary->level = rec.primaryLevel;
    ship->setSecondaryWeapon(rec.secondaryCode);
    if (profile->swarmMode)
        ship->hornetEnergyMax = float(rec.secondaryLevel);
    else if (ship->secondary)
        ship->secondary->level = rec.secondaryLevel;

    ship->cash = rec.cash;
    ship->score = rec.score;
    ship->lives = rec.lives;
    ship->bombs = rec.bombs;

    profile->difficulty = rec.difficulty;
    profile->stage = rec.stage;
    profile->savedGameUsed = 1;
    profile->nextStateId = Profile::Shop;
    if (finished)
        *finished = 1;
}
