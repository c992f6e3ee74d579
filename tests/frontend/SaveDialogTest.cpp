/*
 * Drives the shop's save window with key presses and checks both what it shows and the bytes it
 * leaves on disk. The tests that type a name run enter(), openSave(), typeSlotThree() and Enter in
 * that order, because each helper starts from the focus the one before left behind. Where the
 * typing does not matter, the request flag in the shop's context opens the window and a slot is
 * committed directly. The file's layout is checked by plain offsets, so a changed record size or
 * field order shows up here.
 */
#include "tests/frontend/ShopFixture.h"

#include "engine/ByteReader.h"
#include "engine/SavedGame.h"
#include "support/PlayerWriteCheck.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <cstring>

namespace {

class SaveDialogTest : public ShopFixture {
protected:
    // From the shop's page: BUY, down to SAVE, Enter; the window opens on the next step.
    void openSave()
    {
        // Entering leaves the focus on NEXT, so LEFT reaches BUY and DOWN reaches SAVE. An ASSERT
        // in this helper ends only the helper; the calling test runs on after it.
        press(SDLK_LEFT);
        press(SDLK_DOWN);
        ASSERT_EQ(focusCaption(), "SAVE");
        press(SDLK_RETURN);
        // press() runs two steps, key down and key up, so the window asked for in the first is
        // already a root here.
        ASSERT_TRUE(isRoot(&shop.saveDialog));
    }
    // Slot 3 from CANCEL, its name cleared and a new one typed.
    void typeSlotThree(const std::string& name)
    {
        press(SDLK_UP);
        ASSERT_EQ(focusCaption(), "SLOT 3");
        press(SDLK_RETURN);
        ASSERT_EQ(shop.saveDialog.slotFields[2].editing, 1);
        // "SLOT 3" is six characters, one backspace for each. The slot must still carry that name,
        // or the start of a longer one would stay in front of the new text.
        for (int i = 0; i < 6; ++i)
            press(SDLK_BACKSPACE);
        typeText(name);
    }
    const TextLabel& status() const { return shop.saveDialog.statusLabel; }

    TempDir dir;
};

TEST_F(SaveDialogTest, TheWindowShowsTheSlotsAndTheirLinks)
{
    profile.savedGames[4].setName("MY GAME");
    enter();
    openSave();
    const SaveDialog& d = shop.saveDialog;
    const char* names[6] = {"SLOT 1", "SLOT 2", "SLOT 3", "SLOT 4", "MY GAME", "SLOT 6"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.slotFields[i].text, names[i]);
        EXPECT_EQ(d.slotFields[i].slotIndex, i);
    }
    EXPECT_EQ(status().text, "CHOOSE A SAVE SLOT OR HIT CANCEL");
    EXPECT_EQ(focusCaption(), "CANCEL");
    EXPECT_EQ(shop.focusManager.escape, &d.cancelButton);
    // The six slots and CANCEL.
    EXPECT_EQ(shop.focusManager.handlers.size(), 7u);

    // Up from CANCEL to slot 3, up to 1, up to CANCEL; across the columns; down from 6 to CANCEL.
    const struct {
        int key;
        const char* focus;
    } road[] = {{SDLK_UP, "SLOT 3"},    {SDLK_UP, "SLOT 2"}, {SDLK_UP, "SLOT 1"},  {SDLK_UP, "CANCEL"},
                {SDLK_UP, "SLOT 3"},    {SDLK_RIGHT, "SLOT 6"}, {SDLK_UP, "MY GAME"}, {SDLK_LEFT, "SLOT 2"},
                {SDLK_DOWN, "SLOT 3"},  {SDLK_RIGHT, "SLOT 6"}, {SDLK_DOWN, "CANCEL"}, {SDLK_LEFT, "CANCEL"}};
    // Each press starts from the focus the row before it left, so the rows cannot be reordered or
    // removed singly. Slots 1 to 3 form the left column and 4 to 6 the right, which is why RIGHT
    // from slot 3 lands on slot 6.
    for (const auto& r : road) {
        press(r.key);
        EXPECT_EQ(focusCaption(), r.focus);
    }
    press(SDLK_ESCAPE);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
    EXPECT_EQ(focusCaption(), "SAVE");
    // Opening, browsing and closing must not create a save file.
    EXPECT_FALSE(TempDir::exists(SaveSlotField::kFileName));
}

TEST_F(SaveDialogTest, EscapeInASlotGivesTheNameBackAndASecondEscapeCloses)
{
    enter();
    openSave();
    press(SDLK_UP);
    press(SDLK_UP);
    ASSERT_EQ(focusCaption(), "SLOT 2");
    press(SDLK_RETURN);
    EXPECT_EQ(status().text, "ENTER SAVED GAME NAME OR PRESS ESCAPE TO CANCEL");
    // The backspace takes the 2 and leaves "SLOT " with its space, so typing X gives "SLOT X".
    press(SDLK_BACKSPACE);
    typeText("X");
    EXPECT_EQ(shop.saveDialog.slotFields[1].text, "SLOT X");
    // While a slot is being edited Escape belongs to the field; only after that does it reach
    // CANCEL and close the window.
    press(SDLK_ESCAPE);
    EXPECT_EQ(shop.saveDialog.slotFields[1].text, "SLOT 2");
    EXPECT_EQ(status().text, "CHOOSE A SAVE SLOT");
    EXPECT_TRUE(isRoot(&shop.saveDialog));
    press(SDLK_ESCAPE);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
    EXPECT_FALSE(TempDir::exists(SaveSlotField::kFileName));
}

TEST_F(SaveDialogTest, EnterWritesTheGameIntoTheSlotAndClosesTheWindow)
{
    // Set before the shop opens, with values far from a new game's, so that a field left out of
    // the record shows as a wrong number.
    profile.stage = 4;
    profile.difficulty = 2;
    profile.shopHelpCount = 3;
    ship.score = 123456;
    ship.cash = 7890;
    ship.lives = 7;
    ship.bombs = 2;
    ship.primary = &ship.photonCannon;
    ship.photonCannon.level = 3;
    ship.secondary = &ship.automaticTurret;
    ship.automaticTurret.level = 2;
    enter();
    openSave();
    typeSlotThree("ACE");
    press(SDLK_RETURN);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
    EXPECT_EQ(focusCaption(), "SAVE");

    const std::string bytes = TempDir::readFile(SaveSlotField::kFileName);
    ASSERT_EQ(bytes.size(), size_t(SavedGame::kFileSize));
    // A record is 76 bytes: 32 for the name and 44 for eleven 32-bit numbers. Slot 3 has index 2
    // and so starts at byte 152.
    const std::string name = bytes.substr(2 * 76, 32);
    // Three letters and 29 zeros fill the 32 bytes; a leftover from the longer "SLOT 3" would
    // break the comparison.
    EXPECT_EQ(name, std::string("ACE") + std::string(29, '\0'));
    ByteReader r(bytes.data() + 2 * 76 + 32, 44);
    const int32_t expected[11] = {123456, 7890, 4, 2, 0, 7, 2, 2, 3, 2, 2};
    for (int32_t v : expected)
        EXPECT_EQ(r.readI32(), v);
    // The length 7 takes in the terminating zero, which a plain literal would drop. It also shows
    // that saving one slot writes the others with their names.
    EXPECT_EQ(bytes.substr(0, 7), std::string("SLOT 1\0", 7));

    // The check words hold: the file reads back as the game wrote it.
    Profile back;
    ASSERT_EQ(SavedGame::loadAll(SaveSlotField::kFileName, back.savedGames), SavedGame::Loaded);
    EXPECT_STREQ(back.savedGames[2].name, "ACE");
    EXPECT_EQ(back.savedGames[2].stage, 4);
    uint32_t w1, w2;
    SavedGame::integrityWords(back.savedGames, w1, w2);
    // The two check words follow the six records, at byte 456, and are worked out again here from
    // the records just loaded.
    ByteReader tail(bytes.data() + 6 * 76, 8);
    EXPECT_EQ(tail.readU32(), w1);
    EXPECT_EQ(tail.readU32(), w2);

    // Reopened, the window shows the new name.
    press(SDLK_RETURN);
    // One Enter is enough, as closing the window gave the focus back to SAVE.
    EXPECT_EQ(shop.saveDialog.slotFields[2].text, "ACE");
}

// Commits one slot once for each fitting and reads the file back. A missing weapon is marked by
// level -1; the primary's code stays 0 even then, so only its level tells. In a swarm game without
// a secondary, the secondary level carries the energy maximum instead, 7.0 becoming 7.
TEST_F(SaveDialogTest, TheRecordFollowsTheModeAndTheFittedWeapons)
{
    const struct {
        const char* what;
        uint8_t turbo, swarm;
        bool primary, secondary;
        float energy;
        // Turbo sets 1 and swarm sets 2.
        uint32_t flags;
        int32_t primaryLevel, secondaryCode, secondaryLevel;
    } cases[] = {
        {"no secondary", 0, 0, true, false, 5.0f, 0, 1, -1, -1},
        {"a secondary", 0, 0, true, true, 5.0f, 0, 1, 4, 3},
        {"turbo", 1, 0, true, true, 5.0f, 1, 1, 4, 3},
        {"swarm keeps the energy maximum", 0, 1, true, false, 7.0f, 2, 1, -1, 7},
        {"no primary", 0, 0, false, false, 5.0f, 0, -1, -1, -1},
    };
    enter();
    SaveSlotField& field = shop.saveDialog.slotFields[5];
    for (const auto& c : cases) {
        profile.turboMode = c.turbo;
        profile.swarmMode = c.swarm;
        ship.reset();
        ship.hornetEnergyMax = c.energy;
        if (!c.primary)
            ship.primary = nullptr;
        if (c.secondary) {
            ship.secondary = &ship.hornets;
            ship.hornets.level = 3;
        }
        // The same request the SAVE button leads to, without walking the focus there for every
        // case.
        shop.context.openSave = 1;
        step();
        // The case's description doubles as the slot's name, so it must fit in 31 characters; the
        // longest here has 30.
        field.text = c.what;
        field.commit();
        Profile back;
        ASSERT_EQ(SavedGame::loadAll(SaveSlotField::kFileName, back.savedGames), SavedGame::Loaded) << c.what;
        const SavedGame& rec = back.savedGames[5];
        EXPECT_STREQ(rec.name, c.what);
        EXPECT_EQ(rec.flags, c.flags) << c.what;
        EXPECT_EQ(rec.primaryCode, 0) << c.what;
        EXPECT_EQ(rec.primaryLevel, c.primaryLevel) << c.what;
        EXPECT_EQ(rec.secondaryCode, c.secondaryCode) << c.what;
        EXPECT_EQ(rec.secondaryLevel, c.secondaryLevel) << c.what;
        step();
    }
}

TEST_F(SaveDialogTest, ANameLongerThanTheFieldStaysWithinItsBytes)
{
    enter();
    shop.context.openSave = 1;
    step();
    SaveSlotField& field = shop.saveDialog.slotFields[0];
    // Set directly to 40 letters: 31 are kept and byte 31 stays the terminator. An unbounded copy
    // would run on into the score, which begins at byte 32.
    field.text = std::string(40, 'N');
    field.commit();
    const std::string bytes = TempDir::readFile(SaveSlotField::kFileName);
    ASSERT_EQ(bytes.size(), size_t(SavedGame::kFileSize));
    EXPECT_EQ(bytes.substr(0, 31), std::string(31, 'N'));
    EXPECT_EQ(bytes[31], '\0');
    EXPECT_EQ(bytes.substr(32, 4), std::string("\0\0\0\0", 4)) << "the score follows untouched";
}

TEST_F(SaveDialogTest, AFileThatCannotBeWrittenShowsTheErrorAndTheOldName)
{
    // A directory in the file's place: even root cannot write it.
    ASSERT_EQ(mkdir(SaveSlotField::kFileName, 0755), 0);
    ship.cash = 4321;
    enter();
    openSave();
    typeSlotThree("LOST");
    press(SDLK_RETURN);
    // A failed save keeps the window open and ends the editing, so the keys move the focus again
    // and the player can try another slot or leave.
    EXPECT_TRUE(isRoot(&shop.saveDialog));
    EXPECT_EQ(status().text, "ERROR : SAVE FAILED");
    EXPECT_EQ(rgb(status().colour), rgb(Vector3(1.0f, 0.0f, 0.0f)));
    // The field goes back to the old name although the record in memory, checked below, already
    // has the new one.
    EXPECT_EQ(shop.saveDialog.slotFields[2].text, "SLOT 3");
    EXPECT_EQ(shop.saveDialog.slotFields[2].editing, 0);
    EXPECT_EQ(shop.focusManager.editing, 0);
    // The record in memory keeps what was being saved.
    EXPECT_STREQ(profile.savedGames[2].name, "LOST");
    EXPECT_EQ(profile.savedGames[2].cash, 4321);
    // A failed save must not leave its temporary file behind.
    EXPECT_FALSE(TempDir::exists(std::string(SaveSlotField::kFileName) + ".tmp"));

    // The window still works: CANCEL closes it.
    press(SDLK_DOWN);
    EXPECT_EQ(focusCaption(), "CANCEL");
    press(SDLK_RETURN);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
    rmdir(SaveSlotField::kFileName);
}

// On POSIX, renaming a file over another asks for rights on the directory, not on the file
// replaced. A save done that way could overwrite a read-only file, so both the text and the mode
// are checked afterwards.
TEST_F(SaveDialogTest, AReadOnlySaveFileIsKeptAndTheSaveFails)
{
    PlayerWriteCheck player;
    ASSERT_TRUE(TempDir::writeFile(SaveSlotField::kFileName, "kept"));
    ASSERT_EQ(chmod(SaveSlotField::kFileName, 0444), 0);
    enter();
    openSave();
    typeSlotThree("LOST");
    press(SDLK_RETURN);
    EXPECT_EQ(status().text, "ERROR : SAVE FAILED");
    EXPECT_EQ(rgb(status().colour), rgb(Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(shop.saveDialog.slotFields[2].text, "SLOT 3");
    EXPECT_EQ(TempDir::readFile(SaveSlotField::kFileName), "kept");
    struct stat st;
    ASSERT_EQ(stat(SaveSlotField::kFileName, &st), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

}  // namespace
