/*
 * Keeps a ranking of names and scores in two parallel vectors and stores its first ten places in a
 * masked binary file. Each record is a length word, the name's bytes and a score word, and a check
 * word follows the last. save and load must agree on this order and on the masks, and both take
 * the hash from checkWord.
 */
#include "engine/HighScores.h"

#include <fstream>
#include <sstream>

#include "engine/ByteReader.h"
#include "engine/SafeFileWriter.h"

namespace {

// Low byte first, the order in which ByteReader::readU32 reads it back.
void putWord(std::string& out, uint32_t w) {
    for (int i = 0; i < 4; ++i) out += char((w >> (8 * i)) & 0xff);
}

}  // namespace

HighScores::HighScores() : names(10, std::string()), scores(10, 0) {}

std::string HighScores::getName(int i) const { return i >= 0 && size_t(i) < names.size() ? names[i] : std::string(); }

int32_t HighScores::getScore(int i) const { return i >= 0 && size_t(i) < scores.size() ? scores[i] : 0; }

int HighScores::getRank(int32_t score) const {
    // Takes the first place whose score is equalled or beaten, so a newcomer ranks above a tie: in
    // the default table 45000 gets index 1.
    for (int i = 0; i < 10 && size_t(i) < scores.size(); ++i)
        if (score >= scores[i]) return i;
    return -1;
}

void HighScores::insert(const std::string& name, int32_t score) {
    const int rank = getRank(score);
    if (rank < 0) return;
    // Both vectors take the entry at the same index to stay parallel. They grow past ten, but only
    // the first ten are ranked, hashed and saved.
    names.insert(names.begin() + rank, name);
    scores.insert(scores.begin() + rank, score);
}

void HighScores::reset() {
    names.clear();
    scores.clear();
    for (int i = 0; i < 10; ++i) {
        names.push_back("QUIVEN STUDIO");
        scores.push_back(50000 - 5000 * i);
    }
}

// A running hash over every length, name byte and score, so any changed byte shows.
uint32_t HighScores::checkWord() const {
    uint32_t h = 0x13579BDFu;
    for (int i = 0; i < 10; ++i) {
        const std::string& n = names[i];
        h = h * 31u + uint32_t(n.size());
        for (unsigned char c : n) h = h * 31u + c;
        h = h * 31u + uint32_t(scores[i]);
    }
    return h;
}

bool HighScores::save(const std::string& fileName) const {
    std::string out;
    for (int i = 0; i < 10; ++i) {
        putWord(out, uint32_t(names[i].size()) ^ kWordMask);
        for (unsigned char c : names[i]) out += char(c ^ kByteMask);
        putWord(out, uint32_t(scores[i]) ^ kWordMask);
    }
    putWord(out, checkWord() ^ kWordMask);
    return SafeFileWriter::write(fileName, out);
}

bool HighScores::load(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string bytes = all.str();
    ByteReader r(bytes.data(), bytes.size());
    if (names.size() < 10) names.resize(10);
    if (scores.size() < 10) scores.resize(10);
    for (int i = 0; i < 10; ++i) {
        const uint32_t length = r.readU32() ^ kWordMask;
        // The length is checked before the string is created, so a damaged one does not cause a
        // huge allocation.
        if (!r.ok() || length > kMaxNameLength || !r.has(length)) return false;
        std::string name(length, '\0');
        r.readBytes(&name[0], length);
        for (char& c : name) c = char(uint8_t(c) ^ kByteMask);
        // Stored at once because checkWord hashes the members; if a later record fails, the
        // entries read so far remain.
        names[i] = name;
        const int32_t score = int32_t(r.readU32() ^ kWordMask);
        if (!r.ok()) return false;
        scores[i] = score;
    }
    const uint32_t stored = r.readU32() ^ kWordMask;
    if (!r.ok()) return false;
    // A wrong check word still returns true, with the default table in place of the file's.
    if (stored != checkWord()) reset();
    return true;
}
