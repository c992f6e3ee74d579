/*
 * Exercises the high score table through ranking, insertion and its file form. Tables start from
 * reset(), which fills in default entries, so the expected ranks and names rest on those defaults.
 * The file tests work inside a TempDir and let save() produce the bytes that load() then reads,
 * unchanged or edited.
 */
#include <gtest/gtest.h>

#include "engine/HighScores.h"
#include "support/TempDir.h"

TEST(HighScores, RanksAndInserts) {
    HighScores h;
    h.reset();
    // A score equal to an entry takes that entry's rank: 45000 ranks 1, where the default table
    // has 45000, and 44999 falls to 2. A score below the last entry gets -1.
    struct Case {
        int32_t score;
        int rank;
    } cases[] = {{60000, 0}, {50000, 0}, {45000, 1}, {44999, 2}, {5000, 9}, {4999, -1}, {-5, -1}};
    for (const Case& c : cases) EXPECT_EQ(h.getRank(c.score), c.rank) << c.score;

    h.insert("ACE", 45000);
    EXPECT_EQ(h.getName(1), "ACE");
    // The newcomer with the equal score went in at 1 and pushed the old 45000 down to 2.
    EXPECT_EQ(h.getScore(2), 45000);
    EXPECT_EQ(h.getName(2), "QUIVEN STUDIO");
    h.insert("LOW", 100);  // ranks nowhere: nothing changes
    // The list holds 11 names, one more than the ranks 0 to 9.
    EXPECT_EQ(h.names.size(), 11u);
    EXPECT_EQ(h.getScore(9), 10000);
}

TEST(HighScores, SaveAndLoadRoundTripTenEntries) {
    TempDir dir;
    HighScores h;
    h.reset();
    h.insert("", 47000);
    h.insert("ZOE", 99999);
    ASSERT_TRUE(h.save("KrailOskir.scr"));
    EXPECT_FALSE(TempDir::exists("KrailOskir.scr.tmp"));
    HighScores back;
    // The defaults are loaded first, so entries that load() failed to replace would differ from
    // the inserted ones.
    back.reset();
    ASSERT_TRUE(back.load("KrailOskir.scr"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(back.getName(i), h.getName(i));
        EXPECT_EQ(back.getScore(i), h.getScore(i));
    }
    // The nameless 47000 first ranked 1, then 99999 pushed it to 2, so an empty name has to
    // survive the file too.
    EXPECT_EQ(back.getName(2), "");
    // Names are scrambled on disk.
    EXPECT_EQ(TempDir::readFile("KrailOskir.scr").find("ZOE"), std::string::npos);
}

TEST(HighScores, DamagedFiles) {
    TempDir dir;
    HighScores h;
    h.reset();
    h.insert("ZOE", 99999);
    h.save("good.scr");
    const std::string good = TempDir::readFile("good.scr");

    // One changed score byte: silent reset to the defaults, still reported as read.
    std::string edited = good;
    // Four bytes of name length and three of "ZOE" come first, so this is the second byte of the
    // first score.
    edited[4 + 3 + 1] ^= 0x01;
    TempDir::writeFile("edited.scr", edited);
    HighScores a;
    a.reset();
    a.insert("KEEP", 60000);
    EXPECT_TRUE(a.load("edited.scr"));
    EXPECT_EQ(a.getName(0), "QUIVEN STUDIO");
    EXPECT_EQ(a.getScore(0), 50000);

    // Truncated: false, the entries read before the break keep their new values.
    TempDir::writeFile("short.scr", good.substr(0, 20));
    HighScores b;
    b.reset();
    EXPECT_FALSE(b.load("short.scr"));
    EXPECT_EQ(b.getName(0), "ZOE");
    EXPECT_EQ(b.getName(1), "QUIVEN STUDIO");

    // A huge name length is refused without trying to read it.
    std::string huge = good;
    const uint32_t length = 0x7fffffffu ^ HighScores::kWordMask;
    // The masked length is stored lowest byte first, so load() sees 0x7fffffff once it removes the
    // mask.
    for (int i = 0; i < 4; ++i) huge[i] = char((length >> (8 * i)) & 0xff);
    TempDir::writeFile("huge.scr", huge);
    EXPECT_FALSE(b.load("huge.scr"));

    EXPECT_FALSE(b.load("absent.scr"));
    TempDir::writeFile("garbage.scr", std::string(3, 'x'));
    EXPECT_FALSE(b.load("garbage.scr"));
}
