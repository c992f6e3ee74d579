#pragma once
#include <string>

#include "world/LevelCommand.h"

// "music": plays a track from the disk with a fade-in, or fades the current one out.
class MusicCommand : public LevelCommand {
public:
    MusicCommand(const std::string& fileName, int milliseconds, int fade);
    bool execute() override;
    void preload() override;

    // A script may name only a relative path inside the game's folder.
    static bool isSafePath(const std::string& path);

    std::string fileName;
    int milliseconds;
    int fade;
};
