/*
 * Decides whether a bonus is due by shifting the fitted weapon's level for difficulty and tier and
 * comparing it with the threshold.
 */
#include "world/BonusRuleCommand.h"

#include "engine/Profile.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"
#include "world/GameState.h"

// The index in the table is the kind, so the order must stay. An unknown word counts as primary.
int BonusRuleCommand::kindFromWord(const std::string& word) {
    static const char* const kWords[] = {"primary", "secondary", "cash250", "cash500", "cash1000", "bomb"};
    for (int i = 0; i < 6; ++i)
        if (word == kWords[i])
            return i;
    return 0;
}

// The cap is tested on the real level, before any shift. With threshold 4, a primary of level 3 at
// the expected tier passes on normal (3 < 4), but fails on hard (4 < 4).
bool BonusRuleCommand::passes(int kind, int threshold, int level, int tier, int expectedTier, int difficulty) {
    if (kind != 0 && kind != 1)
        return true;
    const int top = kind == 0 ? 7 : 5;
    if (level >= top)
        return false;
    if (difficulty == 0)
        level -= 1;
    else if (difficulty == 2)
        level += 1;
    if (tier < expectedTier)
        level -= kind == 0 ? 7 : 5;
    else if (tier > expectedTier)
        level += kind == 0 ? 5 : 3;
    return level < threshold;
}

bool BonusRuleCommand::passes() const {
    const GameState& game = *gLevelGame;
    const PlayerShip& ship = *game.ship;
    if (kind == 0) {
        const Weapon* weapon = ship.primary;
        return passes(kind, threshold, weapon ? weapon->level : -1, weapon ? weapon->tier : 0, game.expectedPrimary,
                      game.difficulty);
    }
    if (kind == 1) {
        const Weapon* weapon = ship.secondary;
        int level = weapon ? weapon->level : -1;
        // Swarm mode measures hornet energy instead of weapon level.
        if (game.profile && game.profile->swarmMode)
            level = static_cast<int>(ship.hornetEnergyMax);
        return passes(kind, threshold, level, weapon ? weapon->tier : 0, game.expectedSecondary, game.difficulty);
    }
    return true;
}
