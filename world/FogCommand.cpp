/*
 * Fills in and enables the game's fog, which entering a stage switches off.
 */
#include "world/FogCommand.h"

#include "media/FogNode.h"
#include "world/GameState.h"

bool FogCommand::execute() {
    FogNode& fog = *gLevelGame->fog;
    fog.colour[0] = red;
    fog.colour[1] = green;
    fog.colour[2] = blue;
    fog.start = start;
    fog.end = end;
    fog.enabled = 1;
    return true;
}
