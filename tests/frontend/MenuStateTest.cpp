/*
 * Drives the menu with scripted keys, or with direct calls to its pages and buttons, and reads the
 * results back from the profile, the ship and the menu's own fields. Keys pass through the fake
 * input to the keyboard and then to the menu's step, so tests that type also cover the focus
 * links. The fixture joins menu, ship and profile before init() and enter(). Tests that run a
 * table share one menu and profile between the rows, so their loops put back whatever the row
 * before may have changed. A second fixture with sound checks when entering the menu starts the
 * title tune.
 */
#include "engine/Profile.h"
#include "frontend/MenuState.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"
#include "tests/frontend/MusicFixture.h"

#include <SDL/SDL_keysym.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class MenuStateTest : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        menu.profile = &profile;
        menu.ship = &ship;
        ship.profile = &profile;
        // NoState is what the intro leaves behind once it has started the title tune, so enter()
        // starts none. This fixture sets up no sound manager.
        profile.stateId = Profile::NoState;
        menu.init();
        menu.enter();
    }
    void step(const std::vector<int>& keys = {})
    {
        hold(keys);
        frame();
        menu.step();
    }
    // A key pressed for one step, then released for one.
    void press(int key)
    {
        // The release step matters: a key that goes down on the step right after another key is
        // dropped, so keys pressed back to back would be lost.
        step({key});
        step();
    }
    void typeText(const std::string& text)
    {
        // Capitals are turned into the key code of the small letter: 'C' - 'A' + SDLK_a is SDLK_c.
        // Other characters are used as their own key code.
        for (char c : text)
            press(c >= 'A' && c <= 'Z' ? c - 'A' + SDLK_a : c);
    }
    std::string focusCaption() const
    {
        // The focus can also be on a control that is no Button, or on nothing; both give "?"
        // instead of a null access.
        const Button* b = dynamic_cast<const Button*>(menu.focusManager.focus);
        return b ? b->label.text : std::string("?");
    }

    Profile profile;
    PlayerShip ship;
    MenuState menu;
};

TEST_F(MenuStateTest, TypedCodesSwitchTheCheatsAndTheFramesPerSecond)
{
    using Check = std::function<bool(const Profile&)>;
    // Each row is a code, the message it shows and a check of the profile afterwards. The checks
    // also name flags that must stay clear, so a code that sets too much fails.
    const struct {
        const char* typed;
        const char* message;
        Check effect;
    } cases[] = {
        {"GOLDRUSH", "CHEAT ENABLED", [](const Profile& p) { return p.cheatEnabled && p.cheatCash && !p.cheatLives; }},
        {"CATLIVES", "CHEAT ENABLED", [](const Profile& p) { return p.cheatEnabled && p.cheatLives && !p.cheatCash; }},
        {"BOOMBOX", "CHEAT ENABLED", [](const Profile& p) { return p.cheatEnabled && p.cheatInfiniteBombs; }},
        {"SHARPTEETH", "CHEAT ENABLED",
         [](const Profile& p) { return p.cheatEnabled && p.cheatTachyonHornets && !p.cheatWavesTorpedoes; }},
        {"WAVERIDER", "CHEAT ENABLED",
         [](const Profile& p) { return p.cheatEnabled && p.cheatWavesTorpedoes && !p.cheatTachyonHornets; }},
        {"MNQOLTU", "ULTIMATE CHEAT ENABLED", [](const Profile& p) { return p.cheatEnabled && p.cheatAll; }},
        {"XJV", "FPS ENABLED", [](const Profile& p) { return p.showFps && !p.cheatEnabled; }},
        {"PLAINJANE", "CHEATS DISABLED",
         [](const Profile& p) {
             return !p.cheatEnabled && !p.cheatCash && !p.cheatLives && !p.cheatInfiniteBombs &&
                    !p.cheatTachyonHornets && !p.cheatWavesTorpedoes && !p.cheatAll;
         }},
    };
    for (const auto& t : cases) {
        // A flag left by the row before would break checks such as !p.cheatLives, so the profile
        // starts afresh.
        profile = Profile();
        // The disabling code needs something to clear, so all the flags it must reset are set
        // first.
        if (std::string(t.typed) == "PLAINJANE")
            profile.cheatEnabled = profile.cheatCash = profile.cheatLives = profile.cheatInfiniteBombs =
                profile.cheatTachyonHornets = profile.cheatWavesTorpedoes = profile.cheatAll = 1;
        // SHARPTEETH and WAVERIDER exclude each other. Starting with the other one's flag set
        // shows that the code clears it, not just that it sets its own.
        if (std::string(t.typed) == "SHARPTEETH")
            profile.cheatWavesTorpedoes = 1;
        if (std::string(t.typed) == "WAVERIDER")
            profile.cheatTachyonHornets = 1;
        // The leftover letters show that a code is recognised at the end of what was typed and
        // need not be the whole of it.
        menu.typedCodes = "ZZ";
        menu.messageLabel.text.clear();
        menu.messageTimer = 0;
        const std::string typed = t.typed;
        // All letters but the last must show nothing, for example "XJ"; the last one, "V", then
        // brings the message. A match also empties the typed text, so the same letters can't count
        // twice.
        typeText(typed.substr(0, typed.size() - 1));
        EXPECT_EQ(menu.messageLabel.text, "") << t.typed;
        typeText(typed.substr(typed.size() - 1));
        EXPECT_EQ(menu.messageLabel.text, t.message) << t.typed;
        EXPECT_TRUE(t.effect(profile)) << t.typed;
        EXPECT_EQ(menu.typedCodes, "") << t.typed;
    }
}

TEST_F(MenuStateTest, TheFramesPerSecondCodeTogglesAndTheMessageLastsFiftyOneSteps)
{
    typeText("XJV");
    EXPECT_EQ(menu.messageLabel.text, "FPS ENABLED");
    int steps = 0;
    // The limit of 100 ends the loop if the message stays, and the count check below then fails.
    while (!menu.messageLabel.text.empty() && steps < 100) {
        step();
        ++steps;
    }
    EXPECT_EQ(steps, 51 - 1);  // the release step after V was the first of the 51
    typeText("XJV");
    EXPECT_EQ(menu.messageLabel.text, "FPS DISABLED");
    EXPECT_EQ(profile.showFps, 0);
}

TEST_F(MenuStateTest, OnlyOneKeyCountsOnConsecutiveStepsAndTheLowerKeyWins)
{
    step({SDLK_q});
    step({SDLK_o});  // newly pressed on the very next step: dropped
    step();
    EXPECT_EQ(menu.typedCodes, "Q");

    menu.typedCodes.clear();
    // A is down for three steps but is typed only twice, and Z leaves nothing.
    step({SDLK_a});
    step({SDLK_a});
    step({SDLK_a, SDLK_z});  // Z goes down while A is held: A is the lower key
    step();
    EXPECT_EQ(menu.typedCodes, "AA");
}

TEST_F(MenuStateTest, TheHundredAndFirstCharacterDropsTheFirstSeventy)
{
    std::string typed;
    for (int i = 0; i < 101; ++i)
        typed += char('A' + i % 7);  // ABCDEFG: no code in it
    typeText(typed);
    // Of 101 characters 70 go and 31 stay. Since 70 is a multiple of 7, what is left starts with A
    // again.
    EXPECT_EQ(menu.typedCodes, typed.substr(70));
}

TEST_F(MenuStateTest, ScrambledTextComesBackAndNeverHoldsAZero)
{
    // The same function scrambles and restores, so applying it twice must give back the text. A
    // zero byte in the scrambled form would end it early wherever it is read as a C string. The 45
    // equal letters try a text far longer than the typed codes.
    for (const std::string& text : std::vector<std::string>{"GOLDRUSH", "A", "\x5b\x2e\x71", std::string(45, 'Q')}) {
        const std::string scrambled = MenuState::scrambleString(text);
        EXPECT_EQ(scrambled.find('\0'), std::string::npos);
        EXPECT_EQ(MenuState::scrambleString(scrambled), text);
    }
    EXPECT_NE(MenuState::scrambleString("GOLDRUSH"), "GOLDRUSH");
}

TEST_F(MenuStateTest, TheMainPageSlidesInWithStartGameFocusedAndItsLinksFormARing)
{
    // The screen is 40 units wide, so at 41 the panel starts just beyond the right edge. One step
    // brings it to 11.
    EXPECT_EQ(menu.menuPanel.position.x, 41.0f);
    step();
    EXPECT_EQ(menu.menuPanel.position.x, 11.0f);
    // With the previous position equal to the new one there is no distance to interpolate, so the
    // panel doesn't glide across the screen.
    EXPECT_EQ(menu.menuPanel.previousPosition.x, 11.0f);  // not interpolated
    EXPECT_EQ(menu.menuPanel.position.y, 6.0f);
    EXPECT_EQ(focusCaption(), "START GAME");
    const char* captions[] = {"START GAME", "LOAD GAME", "HIGH SCORES", "CONTROLS", "OPTIONS", "QUIT"};
    // An ASSERT, because the loop below indexes six handlers and must not run with fewer.
    ASSERT_EQ(menu.focusManager.handlers.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const Button* b = dynamic_cast<const Button*>(menu.focusManager.handlers[i]);
        EXPECT_EQ(b->label.text, captions[i]);
        EXPECT_EQ(b->position.x, 3.5f);
        // The buttons go down the panel 2.5 apart, from 14 for START GAME to 14 - 12.5 = 1.5 for
        // QUIT.
        EXPECT_EQ(b->position.y, 14.0f - 2.5f * i);
        EXPECT_EQ(b->parent, &menu.menuPanel);
    }
    EXPECT_EQ(menu.versionLabel.text, "V1.00");

    // Each row starts from the focus the one before it left. Up from the first button wraps to the
    // last and Down wraps back. Left and Right lead nowhere, and the main page has no Escape
    // control, so these three keys leave the focus alone.
    const struct {
        int key;
        const char* focus;
    } road[] = {{SDLK_UP, "QUIT"}, {SDLK_DOWN, "START GAME"}, {SDLK_LEFT, "START GAME"}, {SDLK_RIGHT, "START GAME"},
                {SDLK_ESCAPE, "START GAME"}, {SDLK_DOWN, "LOAD GAME"}, {SDLK_DOWN, "HIGH SCORES"}};
    for (const auto& r : road) {
        press(r.key);
        EXPECT_EQ(focusCaption(), r.focus);
    }
}

TEST_F(MenuStateTest, TheDifficultyPageAndBackRememberTheFocus)
{
    // Return activates START GAME, and the page it opens starts on NORMAL. The buttons of the page
    // left behind are marked dead, as are this page's own once it closes.
    press(SDLK_RETURN);
    EXPECT_EQ(focusCaption(), "NORMAL");
    EXPECT_EQ(menu.focusManager.escape, &menu.backButton);
    EXPECT_EQ(menu.startGameButton.dead, 1);
    // Escape works here because focusManager.escape points at the back button, so the key does
    // what that button does.
    press(SDLK_ESCAPE);
    EXPECT_EQ(focusCaption(), "START GAME");
    EXPECT_EQ(menu.difficultyButtons[0].dead, 1);
    EXPECT_EQ(menu.backButton.dead, 1);

    // The same way back from another page: leaving the high scores must return to HIGH SCORES, the
    // button that opened the page, and not to the first button.
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    press(SDLK_RETURN);
    EXPECT_EQ(focusCaption(), "BACK");
    press(SDLK_RETURN);
    EXPECT_EQ(focusCaption(), "HIGH SCORES");
    EXPECT_EQ(menu.menuPanel.dead, 0);
}

TEST_F(MenuStateTest, TheDifficultyPageShowsWhatIsUnlocked)
{
    // TURBO is offered only when SWARM is unlocked as well: with swarm 0 and turbo 1 the page
    // still has its four plain buttons. The handlers are in list order, with CANCEL ahead of SWARM
    // and TURBO, while the down links follow the order on the screen.
    const struct {
        uint8_t swarm, turbo;
        std::vector<std::string> handlers;
        std::vector<float> y;  // EASY, NORMAL, HARD, (SWARM, TURBO), CANCEL
        std::vector<std::string> downRing;
    } cases[] = {
        {0, 1, {"EASY", "NORMAL", "HARD", "CANCEL"}, {12.5f, 10, 7.5f, 3.5f}, {"HARD", "CANCEL", "EASY"}},
        {1, 0, {"EASY", "NORMAL", "HARD", "CANCEL", "SWARM"}, {13.5f, 11, 8.5f, 6, 2.5f}, {"HARD", "SWARM", "CANCEL", "EASY"}},
        {1, 1, {"EASY", "NORMAL", "HARD", "CANCEL", "SWARM", "TURBO"}, {14.5f, 12, 9.5f, 7, 4.5f, 1.5f},
         {"HARD", "SWARM", "TURBO", "CANCEL", "EASY"}},
    };
    for (const auto& t : cases) {
        profile.swarmUnlocked = t.swarm;
        profile.turboUnlocked = t.turbo;
        // The unlock flags have to be set by now, because the buttons, their heights and their
        // links are laid out in these calls and no step follows.
        menu.showMainPage();
        menu.showDifficultyPage();
        std::vector<std::string> shown;
        for (ButtonHandler* h : menu.focusManager.handlers)
            shown.push_back(dynamic_cast<Button*>(h)->label.text);
        EXPECT_EQ(shown, t.handlers);
        // The last height in the row belongs to the back button, so the loop stops one short. For
        // 12.5, 10, 7.5 and 3.5 it checks three difficulty buttons and leaves 3.5 for the line
        // after it.
        for (size_t i = 0; i + 1 < t.y.size(); ++i)
            EXPECT_EQ(menu.difficultyButtons[i].position.y, t.y[i]);
        EXPECT_EQ(menu.backButton.position.y, t.y.back());
        EXPECT_EQ(menu.menuPanel.position.x, 41.0f);
        std::vector<std::string> ring;
        // Follows the down links from NORMAL for as many buttons as the row expects. The expected
        // lists end in EASY, which shows that the ring closes past CANCEL.
        for (ButtonHandler* h = menu.difficultyButtons[1].down; ring.size() < t.downRing.size(); h = h->down)
            ring.push_back(dynamic_cast<Button*>(h)->label.text);
        EXPECT_EQ(ring, t.downRing);
        // The button above CANCEL must link back down to it, so that Up and Down undo each other
        // there.
        EXPECT_EQ(menu.backButton.up->down, &menu.backButton);
        menu.backButton.activate();
    }
}

TEST_F(MenuStateTest, AChoiceSetsTheGameAndEndsTheMenuKeepingTheCheats)
{
    // The modes are indices into difficultyButtons. SWARM is 3 and TURBO is 4; both play at
    // difficulty 1, the same as NORMAL, and set their own mode flag only.
    const struct {
        int mode;
        int difficulty;
        uint8_t swarm, turbo;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {3, 1, 1, 0}, {4, 1, 0, 1}};
    for (const auto& t : cases) {
        // Leftovers of an earlier loaded game: a choice has to clear the modes, the saved-game
        // mark and the stage, while the cheats must survive.
        profile.swarmMode = 1;
        profile.turboMode = 1;
        profile.savedGameUsed = 1;
        profile.stage = 7;
        profile.cheatEnabled = profile.cheatCash = 1;
        menu.finished = 0;
        menu.difficultyButtons[t.mode].activate();
        EXPECT_EQ(profile.difficulty, t.difficulty);
        EXPECT_EQ(profile.swarmMode, t.swarm);
        EXPECT_EQ(profile.turboMode, t.turbo);
        EXPECT_EQ(profile.savedGameUsed, 0);
        EXPECT_EQ(profile.stage, 0);
        EXPECT_EQ(profile.nextStateId, Profile::Game);
        EXPECT_EQ(menu.finished, 1);
        EXPECT_EQ(profile.cheatEnabled, 1);
        EXPECT_EQ(profile.cheatCash, 1);
    }
}

TEST_F(MenuStateTest, EnterAndStartGameReachTheGameOnNormal)
{
    // The second Return lands on NORMAL, where the page's focus starts, which gives difficulty 1.
    press(SDLK_RETURN);
    press(SDLK_RETURN);
    EXPECT_EQ(menu.finished, 1);
    EXPECT_EQ(profile.nextStateId, Profile::Game);
    EXPECT_EQ(profile.difficulty, 1);
}

TEST_F(MenuStateTest, HighScoresAreRightAlignedToTenCharacters)
{
    const int scores[10] = {100000000, 1200000, 50000, 1005, 500, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        profile.highScores.scores[i] = scores[i];
        profile.highScores.names[i] = "P" + std::to_string(i);
    }
    menu.showHighScoresPage();
    // Shorter numbers are padded with spaces on the left: "50,000" has six characters and gets
    // four. 100,000,000 needs eleven, and it is shown in full, not cut to ten. 1005 shows that
    // zeros inside a group of three are kept.
    const char* shown[] = {"100,000,000", " 1,200,000", "    50,000", "     1,005", "       500"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu.scoreValueLabels[i].text, shown[i]);
    EXPECT_EQ(menu.scoreNameLabels[3].text, "P3");
    // The tenth row stands at 5.5, which is 19 less nine steps of 1.5.
    EXPECT_EQ(menu.scoreNameLabels[9].position.y, 19.0f - 13.5f);
    EXPECT_EQ(menu.scoreValueLabels[0].position.x, 1.5f);
    EXPECT_EQ(menu.backButton.position.y, 1.5f);
    // Twenty entries match the ten name labels and the ten score labels of the page.
    EXPECT_EQ(menu.backButton.hideList.size(), 20u);
    EXPECT_EQ(menu.focusManager.escape, &menu.backButton);
}

TEST_F(MenuStateTest, TheNameEntryPageTypesAtOnceAndEnterStoresTheScore)
{
    // With both messages set, SWARM is the one shown. The mode line takes the height 6.0 that the
    // prompt has without it, and the prompt moves down to 4.5.
    const struct {
        uint8_t swarm, turbo;
        const char* mode;
        float promptY;
    } cases[] = {{0, 0, "", 6.0f}, {1, 0, "SWARM MODE ENABLED", 4.5f}, {0, 1, "TURBO MODE ENABLED", 4.5f},
                 {1, 1, "SWARM MODE ENABLED", 4.5f}};
    for (const auto& t : cases) {
        menu.swarmMessage = t.swarm;
        menu.turboMessage = t.turbo;
        menu.showNameEntryPage();
        EXPECT_EQ(menu.modeLabel.text, t.mode);
        EXPECT_EQ(menu.namePromptLabel.position.y, t.promptY);
        // An empty mode text starts with the terminating zero, so the position and colour of the
        // mode line are checked only when it has a text.
        if (*t.mode) {
            EXPECT_EQ(menu.modeLabel.position.y, 6.0f);
            EXPECT_EQ(menu.modeLabel.colour.x, 1.0f);
            EXPECT_EQ(menu.modeLabel.colour.y, 1.0f);
            EXPECT_EQ(menu.modeLabel.colour.z, 0.3f);
        }
        EXPECT_EQ(menu.namePromptLabel.text, "YOU'VE GOT A HIGH SCORE! PLEASE ENTER YOUR NAME:");
        EXPECT_EQ(menu.focusManager.editing, 1);
        EXPECT_EQ(menu.nameField.editing, 1);
        // Showing the page starts the typing at once. Clearing both flags by hand makes the next
        // row prove that the page sets them again.
        menu.nameField.editing = 0;
        menu.focusManager.editing = 0;
    }
    menu.swarmMessage = menu.turboMessage = 0;
    profile.highScores.reset();
    // In the freshly reset table 47000 takes index 1, below one entry that stays above it.
    ship.score = 47000;
    menu.nameField.text.clear();
    menu.showNameEntryPage();
    step();
    typeText("ACE");
    press(SDLK_RETURN);
    EXPECT_EQ(profile.highScores.getName(1), "ACE");
    EXPECT_EQ(profile.highScores.getScore(1), 47000);
    EXPECT_EQ(focusCaption(), "BACK");
    EXPECT_EQ(menu.nameField.dead, 1);
}

TEST_F(MenuStateTest, TheNextNameEntryStartsFromTheLastNameAndEscapeOnlyStopsTheTyping)
{
    profile.highScores.reset();
    menu.nameField.text.clear();
    ship.score = 47000;
    menu.showNameEntryPage();
    step();
    typeText("ACE");
    press(SDLK_RETURN);
    press(SDLK_RETURN);  // BACK
    ASSERT_EQ(focusCaption(), "START GAME");

    // The field was never activated, so Escape gives back the text from before the last edit.
    ship.score = 46000;
    menu.showNameEntryPage();
    EXPECT_EQ(menu.nameField.text, "ACE");
    step();
    typeText("X");
    EXPECT_EQ(menu.nameField.text, "ACEX");
    press(SDLK_ESCAPE);
    // Escape drops the whole of ACEX, not just the added X. The field stays alive and focused, so
    // Return can start the typing again.
    EXPECT_EQ(menu.nameField.text, "");
    EXPECT_EQ(menu.nameField.editing, 0);
    EXPECT_EQ(menu.focusManager.focus, &menu.nameField);
    EXPECT_EQ(menu.nameField.dead, 0);
    press(SDLK_ESCAPE);  // no Escape control: the page stays
    EXPECT_EQ(menu.focusManager.focus, &menu.nameField);

    press(SDLK_RETURN);  // typing again
    EXPECT_EQ(menu.nameField.editing, 1);
    press(SDLK_RETURN);  // an empty name is taken as it is
    EXPECT_EQ(focusCaption(), "BACK");
    // 46000 goes in just below the 47000 stored earlier, at index 2, and the score labels show the
    // new row straight away.
    EXPECT_EQ(profile.highScores.getScore(2), 46000);
    EXPECT_EQ(profile.highScores.getName(2), "");
    EXPECT_EQ(menu.scoreValueLabels[2].text, "    46,000");
    EXPECT_EQ(menu.scoreNameLabels[1].text, "ACE");
}

TEST_F(MenuStateTest, LoadingAFilledSlotRestoresTheGameAndOpensTheShop)
{
    // The fields are filled in with values that pass the load's checks, because a record that
    // fails them is ignored.
    SavedGame& rec = profile.savedGames[2];
    rec.setName("TEST");
    rec.stage = 4;
    rec.difficulty = 2;
    rec.score = 1234;
    rec.cash = 5678;
    rec.lives = 3;
    rec.bombs = 2;
    rec.primaryCode = 2;
    rec.primaryLevel = 5;
    rec.secondaryCode = 1;
    rec.secondaryLevel = 3;
    rec.flags = 2;  // saved in SWARM mode, which this profile has not unlocked

    press(SDLK_DOWN);
    press(SDLK_RETURN);
    EXPECT_EQ(focusCaption(), "CANCEL");
    // A used slot shows its name and an unused one its number counted from 1, so index 3 reads
    // "SLOT 4".
    EXPECT_EQ(menu.loadDialog.slotButtons[2].label.text, "TEST");
    EXPECT_EQ(menu.loadDialog.slotButtons[3].label.text, "SLOT 4");
    // The dialog and the panel trade depths: the dialog takes z 0 and the panel goes to 10.
    // Closing the dialog swaps them back.
    EXPECT_EQ(menu.menuPanel.position.z, 10.0f);
    EXPECT_EQ(menu.loadDialog.position.z, 0.0f);

    press(SDLK_DOWN);
    EXPECT_EQ(focusCaption(), "CANCEL");
    press(SDLK_UP);
    EXPECT_EQ(focusCaption(), "TEST");
    // Left and Right link the third slot with the sixth. The test goes back with Right so that the
    // Return below loads the filled slot.
    press(SDLK_LEFT);
    EXPECT_EQ(focusCaption(), "SLOT 6");
    press(SDLK_RIGHT);

    // Loading clears cheatEnabled and cheatCash but leaves cheatAll set, so all three are switched
    // on first to tell them apart.
    profile.cheatEnabled = profile.cheatCash = profile.cheatAll = 1;
    press(SDLK_RETURN);
    EXPECT_EQ(menu.finished, 1);
    EXPECT_EQ(profile.nextStateId, Profile::Shop);
    EXPECT_EQ(profile.stage, 4);
    EXPECT_EQ(profile.difficulty, 2);
    EXPECT_EQ(profile.savedGameUsed, 1);
    // SWARM is locked here, so the flag in the record is dropped while the rest of the game still
    // loads.
    EXPECT_EQ(profile.swarmMode, 0);
    EXPECT_EQ(profile.cheatEnabled, 0);
    EXPECT_EQ(profile.cheatCash, 0);
    EXPECT_EQ(profile.cheatAll, 1);
    EXPECT_EQ(ship.score, 1234);
    EXPECT_EQ(ship.cash, 5678);
    EXPECT_EQ(ship.lives, 3);
    EXPECT_EQ(ship.bombs, 2);
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_NE(ship.primary, nullptr);
    EXPECT_EQ(ship.primary->level, 5);
    ASSERT_NE(ship.secondary, nullptr);
    EXPECT_EQ(ship.secondary->level, 3);
}

TEST_F(MenuStateTest, EmptyOrImpossibleSlotsDoNothingAndCancelGoesBack)
{
    // Stage 0 marks a slot as empty.
    profile.savedGames[0].stage = 0;
    profile.savedGames[1].stage = 40;  // made by hand: no such stage
    profile.savedGames[1].primaryLevel = 1;
    press(SDLK_DOWN);
    press(SDLK_RETURN);
    menu.loadDialog.slotButtons[0].activate();
    menu.loadDialog.slotButtons[1].activate();
    EXPECT_EQ(menu.finished, 0);
    EXPECT_EQ(profile.nextStateId, 0);
    step();
    press(SDLK_ESCAPE);
    EXPECT_EQ(focusCaption(), "LOAD GAME");
    EXPECT_EQ(menu.menuPanel.position.z, 0.0f);
    EXPECT_EQ(menu.loadDialog.position.z, 10.0f);
}

TEST_F(MenuStateTest, ASlotKeepsItsModesOnlyWhileTheyAreUnlocked)
{
    // In flags, 1 is TURBO, 2 is SWARM and 3 is both; a secondary code of -1 means no weapon.
    // While SWARM is kept, the saved secondary level becomes the energy maximum, so 12 gives 12.0
    // and 9 gives 9.0. Without SWARM the maximum is 5.0 and the level applies to the weapon
    // itself, where 12 is refused and 5 is accepted for code 4.
    const struct {
        uint8_t swarmUnlocked, turboUnlocked;
        uint32_t flags;
        int32_t secondary, secondaryLevel;
        bool loads;
        uint8_t swarm, turbo;
        float energy;      // the hornet energy maximum after the load
        int32_t level;     // the secondary weapon's level, 0 for none
    } cases[] = {
        {1, 0, 2, -1, 12, true, 1, 0, 12.0f, 0},
        {0, 0, 2, -1, 12, true, 0, 0, 5.0f, 0},
        {1, 0, 2, 4, 12, true, 1, 0, 12.0f, 1},  // the fitted weapon keeps its first level
        {0, 0, 2, 4, 12, false, 0, 0, 0.0f, 0},  // made by hand: hornets at level 12 outside SWARM
        {0, 0, 2, 4, 5, true, 0, 0, 5.0f, 5},
        {0, 1, 1, 1, 2, true, 0, 1, 5.0f, 2},
        {0, 0, 1, 1, 2, true, 0, 0, 5.0f, 2},
        {1, 1, 3, -1, 9, true, 1, 1, 9.0f, 0},
    };
    for (const auto& t : cases) {
        SavedGame& rec = profile.savedGames[0];
        rec.setName("MODES");
        rec.stage = 3;
        rec.primaryCode = 1;
        rec.primaryLevel = 2;
        rec.flags = t.flags;
        rec.secondaryCode = t.secondary;
        rec.secondaryLevel = t.secondaryLevel;
        profile.swarmUnlocked = t.swarmUnlocked;
        profile.turboUnlocked = t.turboUnlocked;
        // Cleared for each row, so that a refused load can be told from one that left the values
        // of the row before.
        profile.swarmMode = profile.turboMode = 0;
        profile.nextStateId = 0;
        menu.finished = 0;
        menu.loadDialog.slotButtons[0].activate();
        const std::string where = "flags " + std::to_string(t.flags) + " secondary " + std::to_string(t.secondary);
        EXPECT_EQ(menu.finished, t.loads ? 1 : 0) << where;
        // After a refused load the ship still carries what earlier rows gave it, so the remaining
        // checks would say nothing.
        if (!t.loads) {
            EXPECT_EQ(profile.nextStateId, 0) << where;
            continue;
        }
        EXPECT_EQ(profile.swarmMode, t.swarm) << where;
        EXPECT_EQ(profile.turboMode, t.turbo) << where;
        EXPECT_EQ(ship.hornetEnergyMax, t.energy) << where;
        // The ship is kept between rows. The last row expects 0 right after one that fitted a
        // level 2 weapon, so loading must also take an old weapon away.
        EXPECT_EQ(ship.secondary ? ship.secondary->level : 0, t.level) << where;
        ASSERT_NE(ship.primary, nullptr);
        EXPECT_EQ(ship.primary->level, 2) << where;
    }
}

// Kept apart from the other fixture because these checks need real tunes on the music channel. No
// ship is connected, as entering the menu here doesn't need one.
class MenuMusicTest : public MusicFixture {
protected:
    Profile profile;
    MenuState menu;
};

TEST_F(MenuMusicTest, TheTitleMusicStartsUnlessTheIntroStartedIt)
{
    menu.profile = &profile;
    menu.init();
    profile.stateId = Profile::NoState;
    menu.enter();
    // Null here means the menu did not even load the title tune, which is stronger than finding it
    // silent.
    EXPECT_EQ(tune("main"), nullptr);
    profile.stateId = Profile::Game;
    menu.enter();
    // This has to come first: playing() is also null when nothing plays, so without it two nulls
    // would compare equal and pass.
    ASSERT_NE(tune("main"), nullptr);
    EXPECT_EQ(playing(), tune("main"));
}

}  // namespace
