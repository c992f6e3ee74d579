#pragma once
#include <string>

// Writes a whole file through a temporary one renamed over the old, so an interrupted
// write leaves the previous file intact. A file the player may not write is left alone.
class SafeFileWriter {
public:
    using ReplaceCheck = bool (*)(const std::string& path);

    static bool write(const std::string& path, const std::string& bytes);

    // Asked before anything is written; FileAccess::mayReplace unless a test puts its own.
    static ReplaceCheck replaceCheck;
};
