/*
 * Checks the saved-game file as bytes and as loaded slots. Most tests write six slots with
 * saveAll, alter either the slot before saving or the bytes afterwards, and load the result into a
 * second Profile. This separates two kinds of refusal: bytes that disagree with the integrity
 * words reject the whole file, while a slot with matching words but impossible values is emptied
 * alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Profile.h"
#include "engine/SavedGame.h"
#include "support/TempDir.h"

namespace {

// A slot whose values loading accepts, so a test that changes one field knows that field caused
// the outcome. Its stage and lives differ from those of an empty slot.
SavedGame played() {
    SavedGame s;
    s.setName("MY RUN");
    s.score = 123456;
    s.cash = 7890;
    s.stage = 5;
    s.difficulty = 2;
    s.flags = 3;
    s.lives = 4;
    s.bombs = 2;
    s.primaryCode = 3;
    s.primaryLevel = 6;
    s.secondaryCode = 4;
    s.secondaryLevel = 3;
    return s;
}

}  // namespace

TEST(SavedGame, DefaultsAreSixEmptySlots) {
    Profile p;
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(p.savedGames[i].name, ("SLOT " + std::to_string(i + 1)).c_str());
        EXPECT_EQ(p.savedGames[i].stage, 0);
        EXPECT_EQ(p.savedGames[i].difficulty, 1);
        EXPECT_EQ(p.savedGames[i].lives, 1);
        EXPECT_EQ(p.savedGames[i].secondaryCode, -1);
    }
}

TEST(SavedGame, FileLayoutAndRoundTrip) {
    TempDir dir;
    Profile p;
    p.savedGames[2] = played();
    ASSERT_TRUE(SavedGame::saveAll("KrailOskir.sav", p.savedGames));
    const std::string bytes = TempDir::readFile("KrailOskir.sav");
    // Six slots of 76 bytes take 456 bytes; the remaining 8 hold the integrity words, which is why
    // offset 460 below falls inside them.
    ASSERT_EQ(bytes.size(), 464u);
    EXPECT_EQ(bytes.substr(2 * 76, 6), "MY RUN");
    // 123456 is 0x1E240, so the byte stored first is 0x40.
    EXPECT_EQ(uint8_t(bytes[2 * 76 + 32]), 123456 & 0xff);  // score, little-endian
    EXPECT_EQ(uint8_t(bytes[2 * 76 + 48]), 3);             // both mode flags
    EXPECT_EQ(uint8_t(bytes[2 * 76 + 68]), 4);             // secondary code
    EXPECT_EQ(uint8_t(bytes[68]), 0xff);                   // a default slot has none: -1
    Profile q;
    EXPECT_EQ(SavedGame::loadAll("KrailOskir.sav", q.savedGames), SavedGame::Loaded);
    // Compares raw memory, so name bytes behind the terminator must survive the round trip too.
    EXPECT_EQ(std::memcmp(&q.savedGames[2], &p.savedGames[2], sizeof(SavedGame)), 0);
}

TEST(SavedGame, EditedOrDamagedFiles) {
    TempDir dir;
    Profile p;
    p.savedGames[0] = played();
    SavedGame::saveAll("good.sav", p.savedGames);
    const std::string good = TempDir::readFile("good.sav");

    struct Case {
        const char* what;
        size_t offset;  // byte changed by +1, or npos to cut the file
        SavedGame::LoadResult result;
        bool slot0Kept;
    } cases[] = {
        {"one cash byte", 36, SavedGame::Cheater, false},
        {"a stage byte of another slot", 76 + 40, SavedGame::Cheater, false},
        {"a name byte (not covered)", 1, SavedGame::Loaded, true},
        {"the secondary level (not covered)", 72, SavedGame::Loaded, true},
        {"an integrity word", 460, SavedGame::Cheater, false},
        {"truncated", std::string::npos, SavedGame::Cheater, false},
    };
    // Every case starts again from the good bytes, so changes do not add up. Offset 36 lies in
    // slot 0 and 76 + 40 in slot 1, yet both cost slot 0 its contents, because a mismatch anywhere
    // refuses the file.
    for (const Case& c : cases) {
        std::string bytes = good;
        if (c.offset == std::string::npos)
            bytes.resize(300);
        else
            bytes[c.offset] = char(bytes[c.offset] + 1);
        TempDir::writeFile("t.sav", bytes);
        Profile q;
        q.savedGames[0].score = 42;  // must not survive a refused file
        EXPECT_EQ(SavedGame::loadAll("t.sav", q.savedGames), c.result) << c.what;
        // The score tells three outcomes apart: 123456 was loaded, 0 was reset, and 42 would mean
        // the caller's old slot was left in place.
        EXPECT_EQ(q.savedGames[0].score, c.slot0Kept ? 123456 : 0) << c.what;
    }
    Profile q;
    EXPECT_EQ(SavedGame::loadAll("absent.sav", q.savedGames), SavedGame::CannotOpen);
}

TEST(SavedGame, ASlotOutOfRangeLoadsAsEmpty) {
    TempDir dir;
    struct Case {
        const char* what;
        void (*edit)(SavedGame&);
    } cases[] = {
        {"stage 14", [](SavedGame& s) { s.stage = 14; }},
        {"stage -1", [](SavedGame& s) { s.stage = -1; }},
        {"difficulty 3", [](SavedGame& s) { s.difficulty = 3; }},
        {"primary code 5", [](SavedGame& s) { s.primaryCode = 5; }},
        {"primary level 8", [](SavedGame& s) { s.primaryLevel = 8; }},
        {"secondary code -2", [](SavedGame& s) { s.secondaryCode = -2; }},
        {"secondary level 6 outside SWARM", [](SavedGame& s) { s.flags = 0, s.secondaryLevel = 6; }},
        {"negative lives", [](SavedGame& s) { s.lives = -1; }},
        {"negative bombs", [](SavedGame& s) { s.bombs = -3; }},
    };
    // Slot 4 gets the bad value and slot 1 stays good as a control. The secondary level case also
    // clears flags, because played() sets both mode flags and the limit is tested outside SWARM.
    for (const Case& c : cases) {
        Profile p;
        p.savedGames[1] = played();
        p.savedGames[4] = played();
        c.edit(p.savedGames[4]);
        SavedGame::saveAll("KrailOskir.sav", p.savedGames);  // integrity words match the edit
        Profile q;
        EXPECT_EQ(SavedGame::loadAll("KrailOskir.sav", q.savedGames), SavedGame::Loaded) << c.what;
        // One bad slot must not cost the player the others, unlike an integrity mismatch.
        EXPECT_EQ(q.savedGames[1].stage, 5) << c.what;
        EXPECT_EQ(q.savedGames[4].stage, 0) << c.what;
        EXPECT_STREQ(q.savedGames[4].name, "SLOT 5") << c.what;
    }
    // A name filling all 32 bytes is cut at 31.
    Profile p;
    // The comma operator makes the save finish before the file is read back.
    std::string bytes = (SavedGame::saveAll("n.sav", p.savedGames), TempDir::readFile("n.sav"));
    // Overwrites slot 0's whole name field, leaving no terminator. The integrity words do not
    // cover the name, so the file still loads.
    for (int i = 0; i < 32; ++i) bytes[i] = 'N';
    TempDir::writeFile("n.sav", bytes);
    Profile q;
    EXPECT_EQ(SavedGame::loadAll("n.sav", q.savedGames), SavedGame::Loaded);
    EXPECT_EQ(std::strlen(q.savedGames[0].name), 31u);
}
