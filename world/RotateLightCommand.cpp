/*
 * Starts the stage light's turn without waiting for its end.
 */
#include "world/RotateLightCommand.h"

#include "media/AnimatedLight.h"
#include "world/GameState.h"

bool RotateLightCommand::execute() {
    gLightGame->stageLight->rotate(axis, angle, steps);
    return true;
}
