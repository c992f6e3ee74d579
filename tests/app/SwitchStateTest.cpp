/*
 * Drives Application::switchState directly, with no start-up and no frame loop, by filling in the
 * profile and then reading back what the switch left. The first test runs a table of transitions
 * through one application and checks the state entered, the unlocks, the menu's messages, the name
 * entry and the time step. The second enters the game with an archive that has no levels, so the
 * switch throws at the load and what it set before that can be inspected. Both need their profile
 * and globals put back before each row, since the application is shared by the rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

namespace {

// The fields before score and score itself are the input, in the column order of the table; the
// int flags in the rows convert to bool.
struct Case {
    const char* what;
    int stage, stateId, nextStateId, difficulty;
    bool cheat, swarmMode, swarmUnlocked, turboUnlocked, abandoned;
    int score;
    // expected
    int entered;  // id of the state made current, -1: unchanged
    int stateIdAfter;
    bool swarmAfter, turboAfter, swarmMessage, turboMessage, nameEntry;
};

// Id 1 has no state object here: it is the value that stands for no request in the table, and the
// profile's stateId ends at 1 in that row.
StateInterface* stateFor(Application& app, int id) {
    switch (id) {
        case 0: return &app.introState;
        case 2: return &app.menuState;
        case 3: return &app.gameState;
        case 4: return &app.shopState;
        case 5: return &app.endingState;
        default: return nullptr;
    }
}

}  // namespace

TEST(SwitchState, EndOfGameRulesUnlocksAndNameEntry) {
    TempDir dir;
    TarWriter tar;
    tar.add("readme.txt", "x");
    ASSERT_TRUE(TempDir::writeFile("data/krail.dat", tar.bytes()));
    // Stage 13 is one past the last stage index, 12, so asking for the shop (4) there gives the
    // ending (5), or the menu (2) when a cheat was used. Leaving the ending on NORMAL or HARD
    // unlocks SWARM, and in SWARM mode turbo as well; a message stays up only for an unlock that
    // is new.
    const Case cases[] = {
        // what                          st  id nx df cheat swarm sUnl tUnl aband score   in  idA sA tA sM tM name
        {"intro to menu",                0,  1, 2, 1, 0, 0, 0, 0, 0, 0,          2,  2, 0, 0, 0, 0, 0},
        {"game over, ranking score",     3,  3, 2, 1, 0, 0, 0, 0, 0, 60000,      2,  2, 0, 0, 0, 0, 1},
        {"game over, score too low",     3,  3, 2, 1, 0, 0, 0, 0, 0, 100,        2,  2, 0, 0, 0, 0, 0},
        {"quit at the prompt",           3,  3, 2, 1, 0, 0, 0, 0, 1, 60000,      2,  2, 0, 0, 0, 0, 0},
        {"game over with a cheat",       3,  3, 2, 1, 1, 0, 0, 0, 0, 60000,      2,  2, 0, 0, 0, 0, 0},
        {"stage clear to the shop",      2,  3, 4, 1, 0, 0, 0, 0, 0, 0,          4,  4, 0, 0, 0, 0, 0},
        // On the way to the ending the flags are left for the switch out of it.
        {"last stage cleared",           13, 3, 4, 1, 0, 0, 0, 0, 0, 60000,      5,  5, 0, 0, 1, 1, 0},
        {"last stage cleared, cheat",    13, 3, 4, 2, 1, 0, 0, 0, 0, 60000,      2,  2, 0, 0, 0, 0, 0},
        {"ending on EASY",               13, 5, 5, 0, 0, 0, 0, 0, 0, 60000,      2,  2, 0, 0, 0, 0, 1},
        {"ending on NORMAL, first time", 13, 5, 5, 1, 0, 0, 0, 0, 0, 0,          2,  2, 1, 0, 1, 0, 0},
        {"ending on HARD, again",        13, 5, 5, 2, 0, 0, 1, 0, 0, 0,          2,  2, 1, 0, 0, 0, 0},
        {"ending in SWARM mode",         13, 5, 5, 1, 0, 1, 1, 0, 0, 0,          2,  2, 1, 1, 0, 1, 0},
        {"SWARM again, both unlocked",   13, 5, 5, 1, 0, 1, 1, 1, 0, 60000,      2,  2, 1, 1, 0, 0, 1},
        {"no state requested",           0,  0, 1, 1, 0, 0, 0, 0, 0, 0,         -1,  1, 0, 0, 0, 0, 0},
        {"back to the intro",            0,  2, 0, 1, 0, 0, 0, 0, 0, 0,          0,  0, 0, 0, 0, 0, 0},
    };
    std::unique_ptr<Application> app(new Application());
    // As init sets them: the ending adds its bonuses to the ship's score.
    app->endingState.ship = &app->playerShip;
    app->endingState.profile = &app->profile;
    for (const Case& c : cases) {
        Profile& p = app->profile;
        // A fresh profile and score table for each row, so that unlocks and scores from the row
        // before cannot decide this one.
        p = Profile();
        p.highScores.reset();
        p.stage = c.stage, p.stateId = c.stateId, p.nextStateId = c.nextStateId, p.difficulty = c.difficulty;
        p.cheatEnabled = c.cheat, p.swarmMode = c.swarmMode, p.swarmUnlocked = c.swarmUnlocked;
        p.turboUnlocked = c.turboUnlocked, p.gameAbandoned = c.abandoned;
        app->playerShip.score = c.score;
        app->menuState.swarmMessage = app->menuState.turboMessage = 1;  // stale from a previous game
        app->menuState.namePromptLabel.dead = 1;  // only the name-entry page shows it
        StateInterface* before = &app->endingState;
        app->currentState = before;
        // Starts from the turbo step, so the 0.05 checked below must have been set by the switch,
        // even when no state is requested.
        app->gameState.timeStep = double(0.0375f);

        app->switchState();

        StateInterface* expected = c.entered < 0 ? before : stateFor(*app, c.entered);
        EXPECT_EQ(app->currentState, expected) << c.what;
        EXPECT_EQ(p.stateId, c.stateIdAfter) << c.what;
        EXPECT_EQ(bool(p.swarmUnlocked), c.swarmAfter) << c.what;
        EXPECT_EQ(bool(p.turboUnlocked), c.turboAfter) << c.what;
        EXPECT_EQ(bool(app->menuState.swarmMessage), c.swarmMessage) << c.what;
        EXPECT_EQ(bool(app->menuState.turboMessage), c.turboMessage) << c.what;
        // The label is hidden while dead is set, so name entry is expected where the switch
        // cleared it.
        EXPECT_EQ(!app->menuState.namePromptLabel.dead, c.nameEntry) << c.what;
        EXPECT_EQ(app->gameState.timeStep, double(0.05f)) << c.what;
    }
}

TEST(SwitchState, EnteringTheGameLoadsTheStageLevel) {
    TempDir dir;
    TarWriter tar;
    tar.add("readme.txt", "x");
    ASSERT_TRUE(TempDir::writeFile("data/krail.dat", tar.bytes()));
    std::unique_ptr<Application> app(new Application());
    gFileSystem = &app->archive;  // as init publishes it
    struct Case {
        int stage;
        bool turbo;
        bool shipReset;
        // The steps are floats widened to double, as the exact comparison needs: double(0.05f) is
        // not equal to 0.05.
        double step;
    } cases[] = {{0, true, true, double(0.0375f)}, {4, false, false, double(0.05f)}};
    for (const Case& c : cases) {
        Profile& p = app->profile;
        p.stage = c.stage, p.turboMode = c.turbo, p.stateId = Profile::Menu, p.nextStateId = Profile::Game;
        app->currentState = &app->menuState;
        app->playerShip.score = 777;
        // Cleared for each row, so a pointer left by the first pass cannot satisfy the checks of
        // the second.
        gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
        std::string error;
        try {
            app->switchState();
        } catch (const std::string& e) {
            error = e;
        }
        // The archive has no levels: the load is what fails, after the set-up before it.
        EXPECT_EQ(error, std::string("VirtualFileSystem->VfsArchive.openFile failed : '") +
                             GameState::kStageFiles[c.stage] + "'");
        EXPECT_EQ(app->gameState.timeStep, c.step);
        // 777 marks a score the switch left alone: entering stage 0 must reset the ship and lose
        // it, entering stage 4 must keep it.
        EXPECT_EQ(app->playerShip.score == 777, !c.shipReset);
        EXPECT_EQ(gGame, &app->gameState);
        EXPECT_EQ(gLevelGame, &app->gameState);
        EXPECT_EQ(gLightGame, &app->gameState);
        EXPECT_EQ(gWeaponGame, &app->gameState);
    }
    // These globals point into the application, which is destroyed when the test returns; left
    // set, they would dangle for later tests in the process.
    gFileSystem = nullptr;
    gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
}
