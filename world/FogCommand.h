#pragma once
#include "world/LevelCommand.h"

// "fog": colour and range of the stage fog, switched on.
class FogCommand : public LevelCommand {
public:
    FogCommand(float red, float green, float blue, float start, float end)
        : red(red), green(green), blue(blue), start(start), end(end) {}
    bool execute() override;

    float red, green, blue, start, end;
};
