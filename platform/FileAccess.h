#pragma once
#include <string>

// What the player may do with a file on disk.
class FileAccess {
public:
    // True when `path` does not exist yet or the player may write it: a file the player has made
    // read-only must not be replaced behind its back.
    static bool mayReplace(const std::string& path);
};
