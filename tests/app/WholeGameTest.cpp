// The whole game in one application: the intro, the menus by their own keys, the thirteen stages
// flown by the play test's pilot with only what the shop sells between them, the ending, the name
// entry and the high-score table. The game's own keyboard, joystick and controls read every key
// from a fake input source; the fixed-step loop runs on a clock of the test's own.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Controls.h"
#include "engine/Globals.h"
#include "engine/HighScores.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"
#include "engine/Mouse.h"
#include "engine/Random.h"
#include "player/Weapon.h"
#include "support/FakeInput.h"
#include "support/ManualClock.h"
#include "support/Pilot.h"
#include "support/TempDir.h"
#include "media/TextLabel.h"
#include "world/Hud.h"

namespace {

const int kDrawEvery = 9;  // frames; the others run the logic only
const char* const kPilotName = "WHOLE GAME";

// What one stage and the shop after it left behind.
struct StageLine {
    int stage = 0;
    int steps = 0;
    int score = 0;         // the ship's at the end of the stage
    int hudScore = -1;     // what the HUD showed then
    int cashBefore = 0;    // entering the shop
    int cashAfter = 0;     // leaving it
    std::string loadout;   // the weapons the stage was flown with
    std::string bought;
    int lives = 0, bombs = 0;
    long residentKb = 0;   // after the stage
};

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// "1,234,567" as the HUD writes it, back to a number; -1 for anything else.
int parseAmount(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ',')
            return -1;
    return digits.empty() ? -1 : std::stoi(digits);
}

std::string stageName(int stage) {
    const std::string file = GameState::kStageFiles[stage];
    return file.substr(0, file.find('/'));
}

// One application from start-up to exit, with the test's input and clock in place of the
// machine's. Its checks name the stage and the step they fail at.
class Session {
public:
    Session() {
        Random::reset();
        app.reset(new Application());
        for (State* state : states())
            state->setClock(&clock);
        ok = app->startUp() == 0;
        if (!ok)
            return;
        // The devices start-up made read SDL; these read the test's input.
        saved = {gKeyboard, gJoystick, gMouse};
        savedControls = *gControls;
        mouse.width = gMouse->width;
        mouse.height = gMouse->height;
        gKeyboard = &keyboard;
        gJoystick = &joystick;
        gMouse = &mouse;
        *gControls = Controls(&keyboard, &joystick);
    }

    ~Session() {
        if (!quit)
            app->quit();
        app.reset();
        if (!ok)
            return;
        *gControls = savedControls;
        gKeyboard = saved.keyboard;
        gJoystick = saved.joystick;
        gMouse = saved.mouse;
    }

    std::vector<State*> states() {
        return {&app->introState, &app->gameState, &app->shopState, &app->menuState, &app->endingState};
    }

    // Where the play is, for the failure messages.
    std::string where() const {
        std::ostringstream out;
        out << "stage " << stageName(std::min(app->profile.stage, GameState::kStageCount - 1)) << ", frame " << frames;
        if (app->currentState == &app->gameState)
            out << ", step " << app->gameState.stepCounter - stageFirstStep;
        return out.str();
    }

    // One iteration of the main loop; false once the application has quit.
    bool frame() {
        clock.advanceSeconds(State::kTimeStep);
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                app->quit();
        if (app->quitFlag) {
            quit = true;
            return false;
        }
        keyboard.update();
        joystick.update();
        mouse.update();
        State* state = dynamic_cast<State*>(app->currentState);
        const bool draw = frames % kDrawEvery == 0;
        state->renderer = draw ? &app->renderer : nullptr;
        const bool done = state->runFrame();
        state->renderer = &app->renderer;
        if (draw)
            SDL_GL_SwapBuffers();
        ++frames;
        if (done && state == &app->gameState) {
            clearStep = app->gameState.stepCounter - stageFirstStep;
            clearHud = parseAmount(app->gameState.hud->scoreLabel.text);
            clearScore = app->playerShip.score;
        }
        if (done)
            app->onStateFinished();
        if (app->currentState == &app->gameState && state != &app->gameState)
            stageFirstStep = app->gameState.stepCounter;
        return true;
    }

    void frames_(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Down for one frame, then up for a few: each press is a new hit for the menus.
    void press(int key) {
        input.keys[key] = 1;
        frame();
        input.keys[key] = 0;
        frames_(3);
    }

    // The first arrow key of a shortest way along the controls' links to the target, or -1.
    static int keyTowards(ButtonHandler* from, ButtonHandler* to) {
        std::map<ButtonHandler*, int> firstKey;
        std::deque<ButtonHandler*> open;
        firstKey[from] = -1;
        open.push_back(from);
        while (!open.empty()) {
            ButtonHandler* h = open.front();
            open.pop_front();
            const std::pair<ButtonHandler*, int> ways[4] = {{h->up, SDLK_UP}, {h->down, SDLK_DOWN},
                                                             {h->left, SDLK_LEFT}, {h->right, SDLK_RIGHT}};
            for (const auto& way : ways) {
                if (!way.first || firstKey.count(way.first))
                    continue;
                firstKey[way.first] = h == from ? way.second : firstKey[h];
                if (way.first == to)
                    return firstKey[to];
                open.push_back(way.first);
            }
        }
        return -1;
    }

    // Arrow keys until the control is the focus, as a player watching the highlight would.
    bool focusOn(FocusManager& focus, ButtonHandler* target, const char* what) {
        for (int tries = 0; tries < 12 && focus.focus != target; ++tries) {
            const int key = focus.focus ? keyTowards(focus.focus, target) : -1;
            if (key < 0)
                break;
            press(key);
        }
        EXPECT_EQ(focus.focus, target) << where() << ": cannot reach " << what << " with the arrow keys";
        return focus.focus == target;
    }

    // Frames until the condition holds; false (and a failure) after `limit` frames.
    bool waitFor(const std::function<bool()>& condition, int limit, const char* what) {
        for (int i = 0; i < limit && !condition(); ++i)
            if (!frame())
                break;
        EXPECT_TRUE(condition()) << where() << ": " << what;
        return condition();
    }

    // The pilot's stick, fire and bomb on the keys the controls read.
    void hold(Pilot& pilot) {
        const Controls& c = *gControls;
        input.keys[c.upKey] = pilot.up();
        input.keys[c.downKey] = pilot.down();
        input.keys[c.leftKey] = pilot.left();
        input.keys[c.rightKey] = pilot.right();
        input.keys[c.fireKey] = pilot.fire();
        input.keys[c.bombKey] = pilot.bomb();
    }

    void releaseAll() { std::fill(input.keys.begin(), input.keys.end(), 0); }

    // From start-up to the title page: Escape skips the intro.
    bool toTitle() {
        if (!waitFor([&] { return app->currentState == &app->introState; }, 1, "the intro is not on"))
            return false;
        frames_(10);
        press(SDLK_ESCAPE);
        if (!waitFor([&] { return app->currentState == &app->menuState; }, 20, "Escape did not end the intro"))
            return false;
        frames_(10);
        return true;
    }

    // The control reached with the arrow keys, then Enter.
    bool choose(FocusManager& focus, ButtonHandler* target, const char* what) {
        if (!focusOn(focus, target, what))
            return false;
        press(SDLK_RETURN);
        return true;
    }

    // From start-up to the first stage: the title, START GAME, NORMAL.
    bool newGame() {
        MenuState& menu = app->menuState;
        return toTitle() && choose(menu.focusManager, &menu.startGameButton, "START GAME") &&
               choose(menu.focusManager, &menu.difficultyButtons[DifficultyButton::Normal], "NORMAL") &&
               waitFor([&] { return app->currentState == &app->gameState; }, 10, "NORMAL did not start the game");
    }

    enum Outcome { Cleared, GameOver, TooLong, Failed };

    // The stage on now, flown to its end.
    Outcome flyStage(StageLine& line) {
        GameState& game = app->gameState;
        PlayerShip& ship = app->playerShip;
        line.stage = app->profile.stage;
        const int limit = Pilot::stageStepLimit(line.stage);
        Pilot pilot(game, ship);
        line.loadout.clear();
        for (const Weapon* w : {ship.primary, ship.secondary})
            if (w)
                line.loadout += (line.loadout.empty() ? "" : " and ") + w->name + " level " + std::to_string(w->level);
        clearStep = -1;
        while (app->currentState == &game && game.stepCounter - stageFirstStep <= limit) {
            pilot.tick();
            hold(pilot);
            frame();
        }
        releaseAll();
        line.steps = clearStep >= 0 ? clearStep : game.stepCounter - stageFirstStep;
        line.score = clearScore;
        line.hudScore = clearHud;
        line.lives = ship.lives;
        line.bombs = ship.bombs;
        line.residentKb = residentKb();
        if (app->currentState == &game)
            return TooLong;
        if (app->currentState == &app->menuState && ship.lives < 1)
            return GameOver;
        const bool last = app->profile.stage >= GameState::kStageCount;
        EXPECT_EQ(app->currentState, last ? static_cast<StateInterface*>(&app->endingState)
                                          : static_cast<StateInterface*>(&app->shopState))
            << where() << ": the stage ended but not with a clear";
        EXPECT_EQ(line.hudScore, line.score) << where() << ": the HUD had not caught up with the score";
        return app->currentState == &app->shopState || app->currentState == &app->endingState ? Cleared : Failed;
    }

    // From start-up to the shop of the saved game in the slot: the title, LOAD GAME, the slot.
    bool loadGame(int slot) {
        MenuState& menu = app->menuState;
        return toTitle() && choose(menu.focusManager, &menu.loadGameButton, "LOAD GAME") &&
               choose(menu.focusManager, &menu.loadDialog.slotButtons[slot], "the saved game's slot") &&
               waitFor([&] { return app->currentState == &app->shopState; }, 10, "the slot did not load");
    }

    std::unique_ptr<Application> app;
    ManualClock clock;
    FakeInput input;
    Keyboard keyboard{&input};
    Joystick joystick{&input};
    Mouse mouse{&input};
    long frames = 0;
    int stageFirstStep = 0;
    int clearStep = -1;
    int clearHud = -1;
    int clearScore = -1;
    bool ok = false;
    bool quit = false;

private:
    struct {
        Keyboard* keyboard;
        Joystick* joystick;
        Mouse* mouse;
    } saved = {};
    Controls savedControls;
};

// A player's shopping in a fixed order: the fitted primary weapon's upgrades, and once it is at
// its top a better one when the cash covers it; the same for the secondary weapon; then bombs up
// to the stock's top and lives with what is left.
class Shopper {
public:
    explicit Shopper(Session& s) : s(s), shop(s.app->shopState), ship(s.app->playerShip) {}

    // Declines the tour, buys, presses START.
    bool visit(StageLine& line) {
        s.frames_(3);
        FocusManager& focus = shop.focusManager;
        // The tour is offered once, in the first shop.
        const bool asked = focus.focus == &shop.tutorialDialog.yesButton;
        EXPECT_EQ(asked, s.app->profile.stage == 1) << s.where() << ": the shop's tour question";
        if (asked) {
            if (!s.choose(focus, &shop.tutorialDialog.noButton, "the tour question's NO"))
                return false;
            EXPECT_EQ(focus.focus, &shop.nextButton) << s.where() << ": the tour question stayed open";
        }
        line.cashBefore = ship.cash;
        static const std::vector<int> kPrimaries = {0, 2, 4, 7};     // pulse, photon, MK2, sonic waves
        static const std::vector<int> kSecondaries = {1, 3, 8};      // heat seekers, side shoot, plasma
        improve(kPrimaries, ship.primary, line);
        improve(kSecondaries, ship.secondary, line);
        while (ship.bombs < 5 && buy(ShopContext::kCharge, line)) {
        }
        while (buy(ShopContext::kExtraLife, line)) {
        }
        line.cashAfter = ship.cash;
        return s.choose(focus, &shop.startButton, "START") &&
               s.waitFor([&] { return s.app->currentState == &s.app->gameState; }, 10, "START did not start the stage");
    }

private:
    // Upgrades while the cash lasts; at the top level the next weapon of the ranking, then its
    // upgrades. Without a fitted weapon of the kind, the ranking's first.
    void improve(const std::vector<int>& ranking, Weapon*& fitted, StageLine& line) {
        for (;;) {
            int at = -1;
            for (size_t i = 0; i < ranking.size(); ++i)
                if (shop.context.items[ranking[i]] == fitted)
                    at = int(i);
            int item = -1;
            if (at < 0)
                item = ranking[0];
            else if (fitted->level < fitted->maxLevel())
                item = ranking[at];
            else if (at + 1 < int(ranking.size()))
                item = ranking[at + 1];
            if (item < 0 || !buy(item, line))
                return;
        }
    }

    // NEXT until the item is on show; true when it was bought.
    bool buy(int item, StageLine& line) {
        ShopContext& c = shop.context;
        FocusManager& focus = shop.focusManager;
        if (c.selectedItem != item) {
            if (!s.focusOn(focus, &shop.nextButton, "NEXT"))
                return false;
            for (int i = 0; i < ShopContext::kItemCount && c.selectedItem != item; ++i)
                s.press(SDLK_RETURN);
        }
        if (c.selectedItem != item || c.price > ship.cash)
            return false;
        const int cash = ship.cash;
        const std::string name = shop.itemNameLabel.text;
        if (!s.choose(focus, &shop.buyButton, "BUY"))
            return false;
        // A weapon in place of the fitted one asks first: YES.
        if (focus.focus == &shop.replaceDialog.noButton &&
            !s.choose(focus, &shop.replaceDialog.yesButton, "the replace question's YES"))
            return false;
        if (ship.cash == cash)
            return false;
        if (!line.bought.empty())
            line.bought += ", ";
        line.bought += name;
        return true;
    }

    Session& s;
    ShopState& shop;
    PlayerShip& ship;
};

// The lines as text, one a line, for the process that started the child.
void saveLines(const std::vector<StageLine>& lines, const std::string& file) {
    std::ofstream out(file);
    for (const StageLine& l : lines)
        out << l.stage << ' ' << l.steps << ' ' << l.score << ' ' << l.hudScore << ' ' << l.cashBefore << ' '
            << l.cashAfter << ' ' << l.lives << ' ' << l.bombs << ' ' << l.residentKb << '\t' << l.bought << '\n';
}

std::vector<StageLine> loadLines(const std::string& file) {
    std::vector<StageLine> lines;
    std::ifstream in(file);
    StageLine l;
    while (in >> l.stage >> l.steps >> l.score >> l.hudScore >> l.cashBefore >> l.cashAfter >> l.lives >> l.bombs >>
           l.residentKb) {
        in.ignore(1);
        std::getline(in, l.bought);
        lines.push_back(l);
    }
    return lines;
}

void printLine(const StageLine& l) {
    std::printf("[ stage %-4s ] %5d steps, score %9d, cash %6d -> %6d, lives %2d, bombs %d, %6.1f MB; bought: %s\n",
                stageName(l.stage).c_str(), l.steps, l.score, l.cashBefore, l.cashAfter, l.lives, l.bombs,
                l.residentKb / 1024.0, l.bought.empty() ? "nothing" : l.bought.c_str());
    std::fflush(stdout);
}

// Plays from the stage on now to the last, each with the shop after it, a line each into `lines`;
// stops at the first stage not cleared and gives its outcome.
Session::Outcome playStages(Session& s, int last, std::vector<StageLine>& lines) {
    while (s.app->currentState == &s.app->gameState && s.app->profile.stage <= last) {
        StageLine line;
        Session::Outcome outcome = s.flyStage(line);
        if (outcome == Session::Cleared && s.app->currentState == &s.app->shopState) {
            Shopper shopper(s);
            if (!shopper.visit(line))
                outcome = Session::Failed;
        }
        printLine(line);
        lines.push_back(line);
        if (outcome != Session::Cleared)
            return outcome;
    }
    return Session::Cleared;
}

// What the shop before `stage` writes for a ship with the play test's loadout: sonic waves and
// plasma torpedoes at their top levels, a full bomb stock and lives to spare.
SavedGame resumeRecord(const PlayerShip& ship, int stage, int score, int cash) {
    SavedGame record;
    record.setName(kPilotName);
    record.stage = stage;
    record.difficulty = 1;
    record.score = score;
    record.cash = cash;
    record.lives = 40;
    record.bombs = 5;
    record.primaryCode = ship.sonicWaves.code();
    record.primaryLevel = ship.sonicWaves.maxLevel();
    record.secondaryCode = ship.plasmaTorpedoes.code();
    record.secondaryLevel = ship.plasmaTorpedoes.maxLevel();
    return record;
}

// The key that types a character of the name on a US layout.
int keyFor(char c) {
    if (c >= 'A' && c <= 'Z')
        return SDLK_a + (c - 'A');
    if (c >= '0' && c <= '9')
        return SDLK_0 + (c - '0');
    return SDLK_SPACE;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// After the last clear: the ending to its end, the name typed, the high-score page checked, BACK
// and QUIT. `expected` is the score the table must show.
void finishGame(Session& s, int expected) {
    Application& app = *s.app;
    MenuState& menu = app.menuState;
    ASSERT_EQ(app.currentState, &app.endingState) << s.where() << ": the last clear did not lead to the ending";
    const long start = s.frames;
    ASSERT_TRUE(s.waitFor([&] { return app.currentState == &menu; }, 20 * 60 * 20, "the ending did not end"));
    std::printf("[ ending    ] %5ld frames, score %9d\n", s.frames - start, app.playerShip.score);
    EXPECT_EQ(app.playerShip.score, expected) << "the ending's bonuses";

    s.frames_(5);
    ASSERT_EQ(menu.focusManager.focus, &menu.nameField) << s.where() << ": no name entry after the ending";
    ASSERT_TRUE(menu.nameField.editing) << s.where() << ": the name field does not take keys";
    for (const char* c = kPilotName; *c; ++c)
        s.press(keyFor(*c));
    EXPECT_EQ(menu.nameField.text, kPilotName) << s.where() << ": the typed name";
    s.press(SDLK_RETURN);
    s.frames_(3);
    ASSERT_EQ(menu.focusManager.focus, &menu.backButton) << s.where() << ": Enter did not lead to the high scores";
    const int rank = app.profile.highScores.getRank(expected);
    ASSERT_GE(rank, 0);
    EXPECT_EQ(menu.scoreNameLabels[rank].text, kPilotName) << "row " << rank << " of the high-score page";
    EXPECT_EQ(trimmed(menu.scoreValueLabels[rank].text), formatNumber(expected)) << "row " << rank;
    EXPECT_EQ(app.profile.cheatEnabled, 0) << "typing the name switched a cheat on";

    s.press(SDLK_RETURN);  // BACK, to the main page
    ASSERT_TRUE(s.choose(menu.focusManager, &menu.quitButton, "QUIT"));
    EXPECT_TRUE(s.quit) << s.where() << ": QUIT did not end the program";
}

// The score after the ending: the one at the last clear, the game completed, every life left and,
// for a game never loaded, the no-loading bonus; on NORMAL 200,000 a life.
int finalScore(const Application& app, int lastClear) {
    const int perLife = (app.profile.difficulty + 1) * 100000;
    return lastClear + 10 * perLife + app.playerShip.lives * perLife + (app.profile.savedGameUsed ? 0 : 3000000);
}

bool haveArchive() {
    return access("data/krail.dat", R_OK) == 0;
}

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(runFolder, sizeof runFolder), nullptr);
        if (!haveArchive())
            GTEST_SKIP() << "no content archive in the run folder";
        dir.reset(new TempDir());
        ASSERT_EQ(symlink((std::string(runFolder) + "/data").c_str(), "data"), 0);
        TempDir::writeFile("KrailOskir.cfg", "res = 0\nres_bpp = 32\nshadow_quality = 0\n");
    }
    void TearDown() override { dir.reset(); }

    char runFolder[PATH_MAX] = {};
    std::unique_ptr<TempDir> dir;
};

// Runs `body` in a process of its own, as a start of the program: the pools and caches that live
// as long as the program start empty, as they do for a player. The child's failures are printed
// there and fail it; false when it failed.
bool inOwnProcess(const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        std::fflush(stdout);
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return false;
    if (WIFSIGNALED(status))
        std::printf("the child process died of signal %d\n", WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A start of the program that plays on to the high-score table: a new game the first time, the
// saved game in slot 1 later. When the pilot cannot clear a stage, by losing every life or by
// still flying at the stage's limit, the shop before that stage is saved with the play test's
// loadout, for the next start to go on from there; `retried` is the stage the save was for.
void startProgram(int start, int retried) {
    std::vector<StageLine> lines;
    int expected = 0;
    {
        Session s;
        ASSERT_TRUE(s.ok);
        if (start == 0) {
            ASSERT_TRUE(s.newGame());
        } else {
            ASSERT_TRUE(s.loadGame(0));
            std::remove("KrailOskir.sav");
            StageLine shopLine;
            ASSERT_TRUE(Shopper(s).visit(shopLine));
        }
        const Session::Outcome outcome = playStages(s, GameState::kStageCount - 1, lines);
        ASSERT_NE(outcome, Session::Failed);
        if (outcome != Session::Cleared) {
            const int notCleared = lines.back().stage;
            const std::string why = outcome == Session::GameOver
                                        ? "every life lost"
                                        : "still flying at the limit of " +
                                              std::to_string(Pilot::stageStepLimit(notCleared)) + " steps";
            ASSERT_NE(notCleared, retried) << "stage " << stageName(notCleared) << ": " << why
                                           << " even from the saved game";
            const StageLine* before = lines.size() > 1 ? &lines[lines.size() - 2] : nullptr;
            SavedGame slots[SavedGame::kSlots];
            SavedGame::resetAll(slots);
            slots[0] = resumeRecord(s.app->playerShip, notCleared, before ? before->score : s.app->playerShip.score,
                                    before ? before->cashAfter : s.app->playerShip.cash);
            ASSERT_TRUE(SavedGame::saveAll("KrailOskir.sav", slots));
            std::printf("[ stage %-4s ] %s with %s: on from a saved game\n", stageName(notCleared).c_str(),
                        why.c_str(), lines.back().loadout.c_str());
        } else {
            expected = finalScore(*s.app, lines.back().hudScore);
            finishGame(s, expected);
        }
    }
    if (::testing::Test::HasFatalFailure())
        return;
    if (expected > 0) {
        HighScores written;
        ASSERT_TRUE(written.load("KrailOskir.scr"));
        const int rank = written.getRank(expected);
        ASSERT_GE(rank, 0);
        EXPECT_EQ(written.getName(rank), kPilotName);
        EXPECT_EQ(written.getScore(rank), expected);
    }

    // From stage 2 on, or in a start from a saved game, from its first stage. The address
    // sanitizer keeps freed blocks resident for a while: there the figure says nothing.
    const size_t base = start == 0 ? 1 : 0;
    if (lines.size() <= base + 1)
        return;
    const long growth = lines.back().residentKb - lines[base].residentKb;
    std::printf("[ memory    ] %+.1f MB from stage %s to stage %s\n", growth / 1024.0,
                stageName(lines[base].stage).c_str(), stageName(lines.back().stage).c_str());
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(growth, 20 * 1024) << "resident memory grew by " << growth / 1024.0 << " MB from stage "
                                 << stageName(lines[base].stage) << " to stage " << stageName(lines.back().stage);
#endif
}

// Each start of the program goes as far as the pilot gets; a start that leaves a saved game is
// followed by one that goes on from it. The shop's SAVE is never pressed: only that way on writes
// the file.
TEST_F(WholeGame, FromTheIntroToTheHighScoreTable) {
    int retried = -1;
    for (int start = 0; start < 4; ++start) {
        ASSERT_TRUE(inOwnProcess([&] { startProgram(start, retried); })) << "start " << start + 1 << " of the program";
        SavedGame slots[SavedGame::kSlots];
        if (SavedGame::loadAll("KrailOskir.sav", slots) != SavedGame::Loaded)
            return;
        retried = slots[0].stage;
    }
    FAIL() << "still not at the end after four starts";
}

// The same keys on the same clock give the same game: two starts of the program, each playing the
// first three stages and their shops.
TEST_F(WholeGame, TheSameRunTwiceGivesTheSameGame) {
    std::vector<StageLine> runs[2];
    for (int run = 0; run < 2; ++run) {
        const std::string file = "run" + std::to_string(run) + ".txt";
        ASSERT_TRUE(inOwnProcess([&] {
            Session s;
            ASSERT_TRUE(s.ok);
            ASSERT_TRUE(s.newGame());
            std::vector<StageLine> lines;
            EXPECT_EQ(playStages(s, 2, lines), Session::Cleared) << "the first three stages not cleared";
            saveLines(lines, file);
        })) << "run " << run + 1;
        runs[run] = loadLines(file);
    }
    ASSERT_EQ(runs[0].size(), 3u);
    ASSERT_EQ(runs[1].size(), 3u);
    for (size_t i = 0; i < runs[0].size(); ++i) {
        const StageLine &a = runs[0][i], &b = runs[1][i];
        const std::string stage = "stage " + stageName(a.stage) + ": ";
        EXPECT_EQ(a.steps, b.steps) << stage << "the steps to the clear";
        EXPECT_EQ(a.score, b.score) << stage << "the score";
        EXPECT_EQ(a.cashBefore, b.cashBefore) << stage << "the cash earned";
        EXPECT_EQ(a.bought, b.bought) << stage << "what the shop sold";
        EXPECT_EQ(a.lives, b.lives) << stage << "the lives";
        EXPECT_EQ(a.bombs, b.bombs) << stage << "the bombs";
    }
}

}  // namespace
