/*
 * Starts the fade and returns; the light is borrowed, not owned.
 */
#include "world/ChangeLightCommand.h"

#include "media/AnimatedLight.h"

bool ChangeLightCommand::execute() {
    light->changeColour(component, Vector3(red, green, blue), steps);
    return true;
}
