// Every stage of the content set played to its end by the real application: the level file as the
// state switch loads it, a loadout the shop sells, a scripted pilot that weaves and fires and is
// really hit, and the fixed-step frame loop driven by a clock of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "bosses/AnnorBoss.h"
#include "bosses/CityBoss.h"
#include "bosses/CoquorBoss.h"
#include "bosses/DesertBoss.h"
#include "bosses/SpaceBoss.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "support/ManualClock.h"
#include "support/Pilot.h"
#include "support/TempDir.h"

namespace {

struct StageCase {
    int stage;         // index into GameState::kStageFiles
    int boss;          // the boss the stage ends with, -1 for none
    int difficulty;    // 0 easy, 1 normal, 2 hard
    const char* skip;  // why the case cannot pass yet, nullptr when it must
};

const char* const kDifficultyNames[3] = {"Easy", "Normal", "Hard"};

void PrintTo(const StageCase& c, std::ostream* out) {
    *out << GameState::kStageFiles[c.stage] << " " << kDifficultyNames[c.difficulty];
}

// Every stage in the game's order on NORMAL, then the five boss fights again with the HARD
// tables; the boss indexes are the factory's (0 city ... 4 Annor). The top loadout cuts the
// quick boss fights short.
const StageCase kStages[] = {
    {0, -1, 1, nullptr},  {1, -1, 1, nullptr}, {2, 0, 1, nullptr},  {3, -1, 1, nullptr},
    {4, -1, 1, nullptr},  {5, 1, 1, nullptr},  {6, -1, 1, nullptr}, {7, -1, 1, nullptr},
    {8, 2, 1, nullptr},   {9, -1, 1, nullptr}, {10, -1, 1, nullptr}, {11, 3, 1, nullptr},
    {12, 4, 1, nullptr},  {2, 0, 2, nullptr},  {5, 1, 2, nullptr},  {8, 2, 2, nullptr},
    {11, 3, 2, nullptr},  {12, 4, 2, nullptr},
};

// 20 steps a second.
const int kShortest = 90 * 20;
const int kGiveUp = 10 * 60 * 20;

bool isBoss(Enemy* enemy, int index) {
    switch (index) {
        case 0: return dynamic_cast<CityBoss*>(enemy) != nullptr;
        case 1: return dynamic_cast<SpaceBoss*>(enemy) != nullptr;
        case 2: return dynamic_cast<CoquorBoss*>(enemy) != nullptr;
        case 3: return dynamic_cast<DesertBoss*>(enemy) != nullptr;
        case 4: return dynamic_cast<AnnorBoss*>(enemy) != nullptr;
        default: return false;
    }
}

// What is left of the boss: its hit points, or for the Annor machine the pool its parts share.
int bossLife(Enemy* boss, int index) { return index == 4 ? annorLifePool : boss->hitPoints; }

class Playthrough : public ::testing::TestWithParam<StageCase> {};

TEST_P(Playthrough, TheStageIsPlayedToItsClear) {
    const StageCase c = GetParam();
    if (c.skip)
        GTEST_SKIP() << c.skip;
    char runFolder[PATH_MAX];
    ASSERT_NE(getcwd(runFolder, sizeof runFolder), nullptr);
    if (access("data/krail.dat", R_OK) != 0)
        GTEST_SKIP() << "no content archive in the run folder";
    TempDir dir;
    ASSERT_EQ(symlink((std::string(runFolder) + "/data").c_str(), "data"), 0);
    TempDir::writeFile("KrailOskir.cfg", "res = 0\nres_bpp = 32\nshadow_quality = 0\n");
    Random::reset();

    std::unique_ptr<Application> app(new Application());
    ASSERT_EQ(app->startUp(), 0);
    GameState& game = app->gameState;
    PlayerShip& ship = app->playerShip;
    ManualClock clock;
    game.setClock(&clock);

    Profile& profile = app->profile;
    profile.stage = c.stage;
    profile.difficulty = c.difficulty;
    profile.stateId = Profile::Shop;
    profile.nextStateId = Profile::Game;
    ship.reset();
    app->currentState = &app->menuState;
    app->switchState();
    ASSERT_EQ(app->currentState, &game);

    // Bought in the shop before the stage: sonic waves and plasma torpedoes at their top levels,
    // a full bomb stock and lives to spare.
    ship.setPrimaryWeapon(4);
    ship.primary->level = ship.primary->maxLevel();
    ship.setSecondaryWeapon(3);
    ship.secondary->level = ship.secondary->maxLevel();
    ship.lives = 40;
    ship.bombs = 5;
    const int lives = ship.lives;

    Pilot pilot(game, ship);
    ship.controller = &pilot;

    // One step a frame, every ninth frame drawn.
    const int firstStep = game.stepCounter;
    int steps = 0;
    bool bossSeen = false;
    bool bossDeadAtClear = false;
    int bossHitPoints = 0;
    bool cleared = false;
    while (!game.finished && steps < kGiveUp) {
        clock.advanceSeconds(State::kTimeStep);
        pilot.tick();
        game.renderer = steps % 9 == 0 ? &app->renderer : nullptr;
        game.runFrame();
        steps = game.stepCounter - firstStep;
        for (Enemy* enemy : game.enemies)
            if (isBoss(enemy, c.boss)) {
                bossSeen = true;
                bossHitPoints = bossLife(enemy, c.boss);
            }
        if (game.stageCleared && !cleared) {
            cleared = true;
            bossDeadAtClear = bossSeen && bossHitPoints <= 0;
        }
    }
    game.renderer = &app->renderer;

    std::printf("[ stage %-11s %-6s ] %5d steps (%.0f s), %3d/%3d enemies shot, %2d lives lost%s\n",
                GameState::kStageFiles[c.stage], kDifficultyNames[c.difficulty], steps, steps / 20.0, game.killed,
                game.spawned, lives - ship.lives,
                c.boss < 0 ? "" : bossDeadAtClear ? ", boss shot down" : ", boss alive");
    ASSERT_TRUE(game.finished) << "still playing after " << steps << " steps";
    EXPECT_EQ(game.gameOverTimer, -1) << "game over";
    EXPECT_TRUE(game.stageCleared);
    EXPECT_EQ(profile.nextStateId, Profile::Shop);
    EXPECT_EQ(profile.stage, c.stage + 1);
    EXPECT_GE(steps, kShortest);
    EXPECT_LE(steps, Pilot::stageStepLimit(c.stage));
    if (c.boss >= 0) {
        EXPECT_TRUE(bossSeen) << "the boss never came";
        EXPECT_TRUE(bossDeadAtClear) << "the stage cleared with the boss alive, " << bossHitPoints << " hit points";
    }

    // The state switch takes the cleared stage to the shop, the last one to the ending.
    app->switchState();
    EXPECT_EQ(app->currentState, c.stage + 1 < GameState::kStageCount
                                     ? static_cast<StateInterface*>(&app->shopState)
                                     : static_cast<StateInterface*>(&app->endingState));
    app->quit();
}

INSTANTIATE_TEST_SUITE_P(Stages, Playthrough, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             std::string name = GameState::kStageFiles[info.param.stage];
                             return "Stage" + name.substr(0, name.find('/')) + kDifficultyNames[info.param.difficulty];
                         });

}  // namespace
