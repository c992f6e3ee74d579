/*
 * Handles the naming of one save slot and the save itself. Activating keeps the old name and
 * starts the edit; cancel then puts that name back, while commit copies the game into the slot and
 * writes the file. A good save asks the shop to close the window, a failed one ends the edit and
 * leaves the window open with an error.
 */
#include "frontend/SaveSlotField.h"

#include "engine/Profile.h"
#include "engine/SavedGame.h"
#include "frontend/ShopContext.h"
#include "media/TextLabel.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"

const char* const SaveSlotField::kFileName = "KrailOskir.sav";

namespace {

void show(TextLabel* label, const char* text, float r, float g, float b)
{
    if (!label)
        return;
    label->text = text;
    label->colour = Vector3(r, g, b);
}

}  // namespace

void SaveSlotField::activate()
{
    savedText = text;
    editing = 1;
    if (statusLabel)
        statusLabel->text = "ENTER SAVED GAME NAME OR PRESS ESCAPE TO CANCEL";
}

void SaveSlotField::cancel()
{
    text = savedText;
    editing = 0;
    if (statusLabel)
        statusLabel->text = "CHOOSE A SAVE SLOT";
}

void SaveSlotField::commit()
{
    // Checked before the first write, so a missing pointer or a bad index leaves the profile
    // untouched.
    if (!context || !context->profile || !context->ship || slotIndex < 0 || slotIndex >= SavedGame::kSlots)
        return;
    Profile& profile = *context->profile;
    const PlayerShip& ship = *context->ship;
    SavedGame& slot = profile.savedGames[slotIndex];

    // The name always ends with a zero inside its field.
    slot.setName(text);
    slot.score = ship.score;
    slot.cash = ship.cash;
    slot.stage = profile.stage;
    slot.difficulty = profile.difficulty;
    // Bit 0 is turbo and bit 1 swarm: a game with both stores 3.
    slot.flags = (profile.turboMode ? 1u : 0u) | (profile.swarmMode ? 2u : 0u);
    slot.lives = ship.lives;
    slot.bombs = ship.bombs;
    // An empty primary mount stores code 0 with level -1, an empty secondary one -1 for both.
    slot.primaryCode = ship.primary ? ship.primary->code() : 0;
    slot.primaryLevel = ship.primary ? ship.primary->level : -1;
    slot.secondaryCode = ship.secondary ? ship.secondary->code() : -1;
    // In a swarm game this field holds the hornet energy maximum, not a level, so a reader must
    // test flag bit 1 first.
    if (profile.swarmMode)
        slot.secondaryLevel = int32_t(ship.hornetEnergyMax);
    else
        slot.secondaryLevel = ship.secondary ? ship.secondary->level : -1;

    if (!SavedGame::saveAll(kFileName, profile.savedGames)) {
        text = savedText;
        editing = 0;
        show(statusLabel, "ERROR : SAVE FAILED", 1.0f, 0.0f, 0.0f);
        return;
    }
    context->closeSave = 1;
    show(statusLabel, "GAME SAVED", 1.0f, 1.0f, 1.0f);
}
