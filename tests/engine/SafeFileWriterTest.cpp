/*
 * Checks that game files are replaced through a temporary file and that a read-only file is
 * refused without being touched. The fixture supplies a temporary directory and a
 * PlayerWriteCheck, whose asked() list shows which paths were checked before a write. The table
 * test runs four writers through the same refuse, unlock and retry cycle.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/Profile.h"
#include "engine/SafeFileWriter.h"
#include "engine/SavedGame.h"
#include "engine/SettingsFiles.h"
#include "platform/FileAccess.h"
#include "support/PlayerWriteCheck.h"
#include "support/TempDir.h"

namespace {

// Drops the file type bits from st_mode. A failed stat gives 0, so a vanished file cannot pass for
// one with mode 0444.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    TempDir dir;
    PlayerWriteCheck player;
};

TEST(SafeFileWriter, AsksThePlatformWhetherTheFileMayBeReplaced) {
    EXPECT_EQ(SafeFileWriter::replaceCheck, &FileAccess::mayReplace);
}

TEST_F(SafeFileWriterTest, WritesNewAndWritableFilesThroughATemporary) {
    ASSERT_TRUE(SafeFileWriter::write("new.txt", "one"));
    EXPECT_EQ(TempDir::readFile("new.txt"), "one");
    ASSERT_TRUE(SafeFileWriter::write("new.txt", "two"));
    EXPECT_EQ(TempDir::readFile("new.txt"), "two");
    EXPECT_FALSE(TempDir::exists("new.txt.tmp"));
    // One question per write, put with the final name and not the temporary's, even when the file
    // does not exist yet.
    EXPECT_EQ(PlayerWriteCheck::asked(), (std::vector<std::string>{"new.txt", "new.txt"}));
}

// Every file the game writes this way: a read-only one keeps its bytes and its mode.
TEST_F(SafeFileWriterTest, EveryWriterLeavesAReadOnlyFileAsItWas) {
    Profile profile;
    profile.turboUnlocked = 1;
    HighScores scores;
    scores.reset();
    const struct {
        const char* file;
        std::function<bool()> write;
    } cases[] = {
        {"KrailOskir.sav", [&] { return SavedGame::saveAll("KrailOskir.sav", profile.savedGames); }},
        {"KrailOskir.scr", [&] { return scores.save("KrailOskir.scr"); }},
        {"KrailOskir.cfg", [] { return SettingsFiles::writeConfig("KrailOskir.cfg"); }},
        {"info.lck", [&] { return SettingsFiles::writeUnlocks("info.lck", profile); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(TempDir::writeFile(c.file, "old"));
        ASSERT_EQ(chmod(c.file, 0444), 0);
        // The list grows across writes, so without this the retry of the previous case would spoil
        // the comparison with a single path.
        PlayerWriteCheck::asked().clear();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(PlayerWriteCheck::asked(), std::vector<std::string>{c.file});
        EXPECT_EQ(TempDir::readFile(c.file), "old");
        EXPECT_EQ(modeOf(c.file), mode_t(0444));
        EXPECT_FALSE(TempDir::exists(std::string(c.file) + ".tmp"));
        // Running the same closure again shows that the mode alone caused the refusal.
        ASSERT_EQ(chmod(c.file, 0644), 0);
        EXPECT_TRUE(c.write()) << "writable again";
        EXPECT_NE(TempDir::readFile(c.file), "old");
    }
}

}  // namespace
