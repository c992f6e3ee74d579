/*
 * Launches one torpedo per salvo from the PlasmaTorpedo pool, with the level setting both the
 * firing period and the size. The new torpedo is then stepped ten times on the spot before normal
 * play takes it over.
 */
#include "player/PlasmaTorpedoes.h"

#include "engine/Globals.h"
#include "player/PlasmaTorpedo.h"
#include "world/GameState.h"

int PlasmaTorpedoes::levelFourKind = 1;

const WeaponSpec PlasmaTorpedoes::kSpec = {"PLASMA TORPEDOES", 1, 5, 30, 2, {0.0f, 0.0f, 0.0f}, 22500, 4000, 3, "sounds/torpedo_fire.wav"};

PlasmaTorpedoes::PlasmaTorpedoes() : Weapon(kSpec)
{
}

void PlasmaTorpedoes::fire(const Matrix3&, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    static const int kPeriods[5] = {30, 30, 15, 15, 15};
    // Set ahead of tick(); a level outside 1 to 5 keeps the period already in place.
    if (level >= 1 && level <= 5)
        period = kPeriods[level - 1];
    if (!tick())
        return;
    int kind = 0;
    // Levels 1 and 3 stay small, 2 and 5 are large.
    if (level == 2 || level == 5) {
        kind = 1;
    } else if (level == 4) {
        kind = levelFourKind;
        levelFourKind = 1 - levelFourKind;
    }
    PlasmaTorpedo& torpedo = PlasmaTorpedo::pool().next();
    torpedo.launch(world.transform(mount), prevWorld.transform(mount), kind);
    if (gGame)
        gGame->addPlayerShot(&torpedo);
    // A running start: its first drawn frame already shows a full tail ahead of the ship.
    for (int i = 0; i < 10; ++i) {
        // Ten updates take life from 80 to 70, so the torpedo cannot burst here. Storing the
        // previous state before updateWorld() keeps it one step behind.
        torpedo.update();
        torpedo.node.storePrevious();
        torpedo.node.updateWorld();
    }
    playFireSound();
}
