#pragma once
#include <string>

// Writes a whole file through a temporary one renamed over the old, so an interrupted
// write leaves the previous file intact.
class SafeFileWriter {
public:
    static bool write(const std::string& path, const std::string& bytes);
};
