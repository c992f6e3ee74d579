#pragma once
#include "world/LevelCommand.h"

class AnimatedLight;

// "changelight" and "changestaticlight": fades one colour of a light over some steps.
class ChangeLightCommand : public LevelCommand {
public:
    ChangeLightCommand(AnimatedLight* light, int component, float red, float green, float blue, int steps)
        : light(light), component(component), red(red), green(green), blue(blue), steps(steps) {}
    bool execute() override;

    AnimatedLight* light;
    int component;  // 0 specular, 1 ambient, 2 diffuse
    float red, green, blue;
    int steps;
};
