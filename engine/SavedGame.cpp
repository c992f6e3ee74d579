/*
 * Saves and loads the six slots as fixed records followed by two check words. saveAll and loadAll
 * must handle the fields in the same order, and both get the words from integrityWords. Loading
 * goes through a local array, so the caller's slots receive file data only after the size and both
 * words match.
 */
#include "engine/SavedGame.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/ByteReader.h"
#include "engine/SafeFileWriter.h"

namespace {

void putWord(std::string& out, uint32_t w) {
    // Shifting puts the lowest byte first on any host: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out += char((w >> (8 * i)) & 0xff);
}

}  // namespace

void SavedGame::setDefault(int index) {
    *this = SavedGame();
    char text[32];
    std::snprintf(text, sizeof text, "SLOT %d", index + 1);
    setName(text);
}

void SavedGame::setName(const std::string& text) {
    std::memset(name, 0, sizeof name);
    // At most 31 bytes are copied, so the last byte stays zero and ends the text.
    std::memcpy(name, text.data(), text.size() < 31 ? text.size() : 31);
}

bool SavedGame::isValid() const {
    const bool swarm = (flags & 2) != 0;
    return stage >= 0 && stage <= 13 && difficulty >= 0 && difficulty <= 2 && (flags & ~3u) == 0 &&
           primaryCode >= 0 && primaryCode <= 4 && primaryLevel >= -1 && primaryLevel <= 7 &&
           secondaryCode >= -1 && secondaryCode <= 4 &&
           (swarm ? secondaryLevel >= -1 && secondaryLevel <= 1000 : secondaryLevel >= -1 && secondaryLevel <= 5) &&
           lives >= 0 && lives <= 10000 && bombs >= 0 && bombs <= 10000;
}

uint32_t SavedGame::checkSum() const {
    // The casts make the sum wrap instead of overflowing; a code of -1 subtracts one. A default
    // slot sums to 1: difficulty 1, lives 1, secondary code -1.
    return uint32_t(score) + uint32_t(cash) + uint32_t(stage) + uint32_t(difficulty) + flags + uint32_t(lives) +
           uint32_t(bombs) + uint32_t(primaryCode) + uint32_t(primaryLevel) + uint32_t(secondaryCode);
}

void SavedGame::resetAll(SavedGame (&slots)[kSlots]) {
    for (int i = 0; i < kSlots; ++i) slots[i].setDefault(i);
}

// XOR, not AND, so that every changed bit of a sum reaches the word.
void SavedGame::integrityWords(const SavedGame (&slots)[kSlots], uint32_t& word1, uint32_t& word2) {
    // Both words are set here first, so callers may pass uninitialised variables.
    word1 = kStart1;
    word2 = kStart2;
    for (const SavedGame& s : slots) {
        word1 += s.checkSum() ^ kMask1;
        word2 += s.checkSum() ^ kMask2;
    }
}

SavedGame::LoadResult SavedGame::loadAll(const std::string& fileName, SavedGame (&slots)[kSlots]) {
    std::ifstream in(fileName, std::ios::binary);
    // The slots are left untouched when the file cannot be opened.
    if (!in) return CannotOpen;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string bytes = all.str();
    // The size must be exactly 6 * 76 + 8 = 464 bytes; a shorter or longer file is refused before
    // parsing.
    if (bytes.size() != size_t(kFileSize)) {
        resetAll(slots);
        return Cheater;
    }
    ByteReader r(bytes.data(), bytes.size());
    SavedGame read[kSlots];
    for (SavedGame& s : read) {
        r.readBytes(s.name, sizeof s.name);
        // Ends the name whatever the file holds, since isValid does not look at it.
        s.name[31] = 0;
        s.score = r.readI32();
        s.cash = r.readI32();
        s.stage = r.readI32();
        s.difficulty = r.readI32();
        s.flags = r.readU32();
        s.lives = r.readI32();
        s.bombs = r.readI32();
        s.primaryCode = r.readI32();
        s.primaryLevel = r.readI32();
        s.secondaryCode = r.readI32();
        s.secondaryLevel = r.readI32();
    }
    const uint32_t stored1 = r.readU32();
    const uint32_t stored2 = r.readU32();
    uint32_t word1, word2;
    integrityWords(read, word1, word2);
    if (!r.ok() || stored1 != word1 || stored2 != word2) {
        resetAll(slots);
        return Cheater;
    }
    for (int i = 0; i < kSlots; ++i) {
        // The range check runs per slot after the file is accepted, so one bad slot becomes empty
        // while the rest load and the result is still Loaded.
        if (read[i].isValid())
            slots[i] = read[i];
        else
            slots[i].setDefault(i);
    }
    return Loaded;
}

bool SavedGame::saveAll(const std::string& fileName, const SavedGame (&slots)[kSlots]) {
    std::string out;
    for (const SavedGame& s : slots) {
        // All 32 name bytes are written, zeros included, to keep the record size fixed.
        out.append(s.name, sizeof s.name);
        putWord(out, uint32_t(s.score));
        putWord(out, uint32_t(s.cash));
        putWord(out, uint32_t(s.stage));
        putWord(out, uint32_t(s.difficulty));
        putWord(out, s.flags);
        putWord(out, uint32_t(s.lives));
        putWord(out, uint32_t(s.bombs));
        putWord(out, uint32_t(s.primaryCode));
        putWord(out, uint32_t(s.primaryLevel));
        putWord(out, uint32_t(s.secondaryCode));
        putWord(out, uint32_t(s.secondaryLevel));
    }
    uint32_t word1, word2;
    // The words are computed from the slots as given; no range check runs on saving.
    integrityWords(slots, word1, word2);
    putWord(out, word1);
    putWord(out, word2);
    return SafeFileWriter::write(fileName, out);
}
