#pragma once
#include <cstdint>
#include <string>

// One save slot, laid out as in the file: 76 bytes, little-endian, packed.
struct SavedGame {
    static constexpr int kSlots = 6;
    static constexpr int kRecordSize = 76;
    static constexpr int kFileSize = kSlots * kRecordSize + 8;
    static constexpr uint32_t kStart1 = 0x2C71A4E5u, kMask1 = 0x5E3D1B79u;
    static constexpr uint32_t kStart2 = 0x9B04D6C3u, kMask2 = 0xC7A2E815u;

    enum LoadResult { Loaded, CannotOpen, Cheater };

    char name[32] = {};
    int32_t score = 0;
    int32_t cash = 0;
    int32_t stage = 0;
    int32_t difficulty = 1;
    uint32_t flags = 0;  // bit 0 TURBO, bit 1 SWARM
    int32_t lives = 1;
    int32_t bombs = 0;
    int32_t primaryCode = 0;
    int32_t primaryLevel = 0;
    int32_t secondaryCode = -1;
    int32_t secondaryLevel = 0;

    // The default of slot i (0-5): "SLOT i+1", stage 0 (shown as empty).
    void setDefault(int index);
    void setName(const std::string& text);
    // A slot the game could play: stage, difficulty, weapons, lives and bombs in range.
    bool isValid() const;
    // The wrapping sum of the ten integers from score to the secondary code.
    uint32_t checkSum() const;

    static void resetAll(SavedGame (&slots)[kSlots]);
    // Reads the six slots; a refused file leaves all six at their defaults, a slot out
    // of range alone is loaded as an empty (default) slot.
    static LoadResult loadAll(const std::string& fileName, SavedGame (&slots)[kSlots]);
    static bool saveAll(const std::string& fileName, const SavedGame (&slots)[kSlots]);
    static void integrityWords(const SavedGame (&slots)[kSlots], uint32_t& word1, uint32_t& word2);
};
