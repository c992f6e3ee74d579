#pragma once
#include <memory>

#include "world/LevelCommand.h"

class ParticleSystem;

// "starfield": six layers of stars drifting left, built full when the script is read.
class StarfieldCommand : public LevelCommand {
public:
    static constexpr int kLayers = 6;

    StarfieldCommand();
    ~StarfieldCommand() override;
    bool execute() override;
    void preload() override;

    std::unique_ptr<ParticleSystem> layers[kLayers];
};
