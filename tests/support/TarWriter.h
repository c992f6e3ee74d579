#pragma once
#include <string>
#include <vector>

// Builds small tar archives for tests: plain 512-byte headers with the name and an octal
// size, data padded to 512, then two zero blocks.
class TarWriter {
public:
    void add(const std::string& name, const std::string& data);
    // A header whose size field says `claimedSize` whatever data follows.
    void addRaw(const std::string& nameField, const std::string& data, unsigned long long claimedSize);
    std::string bytes(bool endBlocks = true) const;
    bool write(const std::string& path, bool endBlocks = true) const;

private:
    std::string body;
};
