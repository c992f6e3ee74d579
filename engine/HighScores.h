#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The ten best scores with their names, best first. insert may leave an eleventh in
// memory; only the first ten are read, shown or saved.
class HighScores {
public:
    static constexpr uint32_t kWordMask = 0x6B2F91D3u;
    static constexpr uint8_t kByteMask = 0xA5;
    static constexpr uint32_t kMaxNameLength = 64;

    HighScores();

    int count() const { return 10; }
    std::string getName(int i) const;
    int32_t getScore(int i) const;
    // The first index whose score the given one equals or beats, or -1.
    int getRank(int32_t score) const;
    void insert(const std::string& name, int32_t score);
    void reset();

    bool save(const std::string& fileName) const;
    bool load(const std::string& fileName);

    // The check word over the first ten entries.
    uint32_t checkWord() const;

    std::vector<std::string> names;
    std::vector<int32_t> scores;
};
