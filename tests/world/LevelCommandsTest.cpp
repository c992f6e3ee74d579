/*
 * Feeds one or two lines of script text to the parser, runs them against a live game and looks at
 * the state they leave behind. Most tests go through run(), which loads, preloads and runs once; a
 * test that needs later steps calls run() on the kept script again. The index current tells how
 * far the script came: it stays on a command that waits and moves past one that finished. The
 * bonus rule tests at the end need no game, as they call static functions and a constructor
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/Enemy.h"
#include "media/AnimatedLight.h"
#include "media/FogNode.h"
#include "media/SoundManager.h"
#include "world/BonusRuleCommand.h"
#include "world/LevelScript.h"
#include "world/MusicCommand.h"
#include "world/StarShootCommand.h"
#include "support/StillEnemy.h"
#include "support/TempDir.h"
#include "WorldFixture.h"

namespace {

// A fresh fixture is built for each test, so no game state passes from one test to the next.
class LevelCommandsTest : public ::testing::Test, public WorldFixture {
protected:
    // The commands act on a running stage, so the game is entered before a test body starts.
    LevelCommandsTest() { game.enter(); }

    // Parses and runs a script once, as the game step would.
    void run(const std::string& text) {
        // A new script replaces the one from an earlier call, so command pointers taken before
        // must not be used after it.
        script = std::make_unique<LevelScript>();
        std::istringstream in(text);
        script->load(in);
        // Preloading comes before the first step because music is loaded there, not when its
        // command runs.
        script->preload();
        script->run();
    }

    // Kept after run() returns, so a test can read the commands and current, or call run() again
    // to continue where the script waits.
    std::unique_ptr<LevelScript> script;
};

// Each line is judged by the state it sets and often by the neighbour it must leave alone:
// "expect:secondary" leaves the primary value at 0, and the static light's change leaves the stage
// light as it was. A word other than "secondary" after "expect" counts as primary.
// "moveground:6:3" splits a distance of 6 over 3 steps, so 2 per step. For the lights, the number
// before the three colours is the fade length, and 0 applies the colour at once.
TEST_F(LevelCommandsTest, EachKeywordChangesItsPartOfTheGame) {
    struct Case {
        const char* line;
        std::function<bool(GameState&)> check;
    };
    const Case cases[] = {
        {"time:2400", [](GameState& g) { return g.stageTime == 2400; }},
        {"invincible:30", [](GameState& g) { return g.nextEnemyImmunity == 30; }},
        {"expect:secondary:2", [](GameState& g) { return g.expectedSecondary == 2 && g.expectedPrimary == 0; }},
        {"expect:primary:1", [](GameState& g) { return g.expectedPrimary == 1 && g.expectedSecondary == 0; }},
        {"expect:anything:2", [](GameState& g) { return g.expectedPrimary == 2; }},
        {"fog:0.5:0.25:0.125:10:90", [](GameState& g) {
             const FogNode& f = *g.fog;
             return f.enabled && f.colour[0] == 0.5f && f.colour[1] == 0.25f && f.colour[2] == 0.125f &&
                    f.start == 10.0f && f.end == 90.0f;
         }},
        {"message:get:ready", [](GameState& g) {
             return g.messageLines[0] == "GET" && g.messageLines[1] == "READY" && g.messageTimer == 100;
         }},
        {"moveground:6:3", [](GameState& g) { return g.groundLiftRemaining == 6.0f && g.groundLiftStep == 2.0f; }},
        {"changescrollspeed:10:1", [](GameState& g) { return g.scrollRampSteps == 10 && g.scrollSlope == 0.1f; }},
        {"changescrollspeed:0:1.5", [](GameState& g) { return g.scrollSpeed == 1.5f && g.scrollRampSteps == 0; }},
        {"changelight:diffuse:0:0.5:0.25:0.75", [](GameState& g) {
             const float* d = g.stageLight->diffuse;
             return d[0] == 0.5f && d[1] == 0.25f && d[2] == 0.75f;
         }},
        {"changestaticlight:ambient:0:0.5:0.25:0.75", [](GameState& g) {
             const float* a = g.staticLight->ambient;
             return a[0] == 0.5f && a[1] == 0.25f && a[2] == 0.75f && g.stageLight->ambient[0] != 0.5f;
         }},
        {"changelight:specular:4:0.5:0.5:0.5", [](GameState& g) {
             // A fade over 4 steps: nothing changes before the light's next update.
             return g.stageLight->specular[0] == 1.0f && g.stageLight->changes[0].remaining == 4;
         }},
        {"rotatelight:head:0:1.5707964", [](GameState& g) {
             // Turned a quarter about its own first axis: the third axis now points along -y or +y.
             return std::fabs(std::fabs(g.stageLight->rotation.col2.y) - 1.0f) < 1e-5f;
         }},
        {"nextbonus:cash500", [](GameState& g) { return g.pendingBonuses.size() == 1 && g.bonuses.empty(); }},
        {"bonus:cash250", [](GameState& g) { return g.bonuses.size() == 1 && g.pendingBonuses.empty(); }},
        {"assignbonus:bomb", [](GameState& g) { return g.nextEnemyBonus == 5; }},
        {"assignbonus:nonsense", [](GameState& g) { return g.nextEnemyBonus == 0; }},
        {"ennemiboss:9", [](GameState& g) { return g.enemies.empty() && g.spawned == 0; }},
        {"endstage", [](GameState& g) { return g.stageCleared == 1 && g.playerInvulnerable == 0; }},
    };
    for (const Case& c : cases) {
        // The stage is left and entered again for each row, otherwise values from the row before
        // would remain: "nextbonus" expects one pending bonus and "bonus" right after it expects
        // none.
        game.leave();
        game.enter();
        run(std::string(c.line) + "\n");
        // A line that the parser dropped would leave no command, so the row stops here before its
        // check can mislead.
        ASSERT_EQ(script->commands.size(), 1u) << c.line;
        // 1 is the index past the only command: it finished in a single step and does not hold up
        // the script.
        EXPECT_EQ(script->current, 1) << c.line;
        EXPECT_TRUE(c.check(game)) << c.line;
    }
}

// The fraction of the milliseconds is cut off, not rounded: 1500.7 becomes 1500. The file name is
// the third argument and is kept only by "play" here.
TEST_F(LevelCommandsTest, MusicReadsWordMillisecondsAndFile) {
    run("music:play:1500.7:data/bin/world1.bin\nmusic:fade\n");
    auto* play = dynamic_cast<MusicCommand*>(script->commands[0]);
    auto* fade = dynamic_cast<MusicCommand*>(script->commands[1]);
    // A cast gives null if the line built another type, so both are checked before they are read.
    ASSERT_TRUE(play && fade);
    EXPECT_EQ(play->fade, 0);
    EXPECT_EQ(play->milliseconds, 1500);
    EXPECT_EQ(play->fileName, "data/bin/world1.bin");
    EXPECT_EQ(fade->fade, 1);
    EXPECT_EQ(fade->milliseconds, 0);  // "fade" itself read as a number
    EXPECT_EQ(fade->fileName, "");
}

// Needs a real audio device and the music file, so it is skipped without them. It uses its own
// local script because the sound manager must be in place before preload().
TEST_F(LevelCommandsTest, MusicLoadsAtPreloadPlaysAndFades) {
    SoundManager sounds;
    if (!sounds.isEnabled() || !TempDir::exists("data/bin/world1.bin"))
        GTEST_SKIP() << "no audio device or no music files in the run folder";
    // The global points at a local object, so it has to be cleared before the test ends. The
    // checks in between are EXPECT, which carry on after a failure and so still reach that line.
    gSoundManager = &sounds;
    auto script = std::make_unique<LevelScript>();
    std::istringstream in("music:play:0:data/bin/world1.bin\nwaittime:2\nmusic:fade:500\n");
    script->load(in);
    script->preload();
    EXPECT_NE(sounds.getMusic("data/bin/world1.bin"), nullptr);  // decoded before the stage starts
    EXPECT_EQ(sounds.getMusicChannel(), -1);
    script->run();
    const int channel = sounds.getMusicChannel();
    EXPECT_NE(channel, -1);
    // The first run played the music and used up one of the two waits. This one ends the wait and
    // goes straight on to the fade, so current becomes 3.
    script->run();
    EXPECT_EQ(script->current, 3);
    EXPECT_EQ(sounds.getMusicChannel(), channel);  // fading keeps the channel's number
    gSoundManager = nullptr;
}

// The script goes on once the number of enemies is no higher than the limit, here 1.
TEST_F(LevelCommandsTest, WaitEnemyFixesItsLimitAtTheFirstExecution) {
    for (int i = 0; i < 3; ++i)
        game.addEnemy(new StillEnemy(1));
    run("waitennemi:0.5\ntime:1\n");
    EXPECT_EQ(script->current, 0);  // limit trunc(3 x 0.5) = 1
    game.addEnemy(new StillEnemy(1));    // the limit stays 1
    // The list holds plain pointers, so the enemy is deleted first and its entry removed second;
    // after pop_back() the pointer would be lost.
    delete game.enemies.back();
    game.enemies.pop_back();
    delete game.enemies.back();
    game.enemies.pop_back();
    // Two enemies are left and the limit is 1, so it still waits. A limit taken again with four
    // enemies would be 2 and would let the script go on here.
    script->run();
    EXPECT_EQ(script->current, 0);
    delete game.enemies.back();
    game.enemies.pop_back();
    // One enemy is left, which meets the limit, and "time:1" runs in the same call.
    script->run();
    EXPECT_EQ(script->current, 2);
    EXPECT_EQ(game.stageTime, 1);
    run("waitennemi:1\n");  // a factor of 1 finishes at once
    EXPECT_EQ(script->current, 1);
}

TEST_F(LevelCommandsTest, StarfieldLinksSixPrefilledLayers) {
    // The layers are counted as a difference, since the roots may already hold other nodes.
    const std::size_t before = game.roots.size();
    run("starfield\n");
    EXPECT_EQ(game.roots.size(), before + 6);
}

// The targets are static because a lambda without captures can still reach static locals.
TEST_F(LevelCommandsTest, StarshootAimsAtTheShipOnlyForAnAllZeroPoint) {
    static Vector3 seenTarget;
    static Vector3 seenStart;
    static Vector3 seenVelocity;
    StarShootCommand::createStar = [](const Vector3& p, const Vector3& v, const Vector3& t) -> Actor* {
        seenStart = p;
        seenVelocity = v;
        seenTarget = t;
        return nullptr;
    };
    ship.getNode()->position = Vector3(-25.0f, 4.0f, 0.0f);
    // The generator is put back to its start before the command and again before the test's own
    // draw, so both get the same number. The start x is then known: a draw of 57 would give 57 %
    // 40 - 20 = -3.
    Random::reset();
    run("starshoot:0:0:0\n");
    EXPECT_FLOAT_EQ(seenTarget.x, -25.0f);
    EXPECT_FLOAT_EQ(seenTarget.y, 4.0f);
    Random::reset();
    const int draw = Random::next();
    EXPECT_FLOAT_EQ(seenStart.x, static_cast<float>(draw % 40 - 20));
    EXPECT_FLOAT_EQ(seenStart.y, -12.0f);
    EXPECT_FLOAT_EQ(seenStart.z, -101.0f);
    EXPECT_FLOAT_EQ(seenVelocity.y, 1.5f);
    // A single coordinate other than 0 is enough for the point itself to be the target.
    run("starshoot:0:0:0.01\n");
    EXPECT_FLOAT_EQ(seenTarget.x, 0.0f);
    EXPECT_FLOAT_EQ(seenTarget.z, 0.01f);
    // The hook is static and would outlast this test, so it is taken out again.
    StarShootCommand::createStar = nullptr;
}

// A weapon bonus passes if the adjusted level is strictly below the threshold. Difficulty shifts
// the level by -1, 0 or +1. A tier below the expected one takes off 7 for primary and 5 for
// secondary; a tier above adds 5 and 3. So 3 + 5 = 8 passes a threshold of 9 but not 8. A weapon
// at its top level is refused before any of this matters.
TEST(BonusRule, WeaponBonusesGoToPlayersWhoAreBehind) {
    struct Case {
        int kind, threshold, level, tier, expected, difficulty;
        bool passes;
    };
    const Case cases[] = {
        {0, 5, 3, 1, 1, 2, true},     // hard: 3 + 1 = 4 < 5
        {0, 3, 3, 1, 1, 1, false},    // normal: 3 is not below 3
        {0, 100, 7, 0, 0, 0, false},  // primary at the top level: never
        {0, 3, 3, 0, 1, 1, true},     // lower tier than expected: 3 - 7
        {0, 9, 3, 2, 1, 1, true},     // higher tier: 3 + 5 = 8 < 9
        {0, 8, 3, 2, 1, 1, false},
        {0, 3, 3, 1, 1, 0, true},     // easy: 2 < 3
        {1, 100, 5, 0, 0, 1, false},  // secondary at its top (and SWARM's 5.0)
        {1, 1, -1, 0, 0, 1, true},    // no secondary fitted: -1 < 1
        {1, 4, 2, 2, 1, 1, false},    // higher tier: 2 + 3 = 5
        {1, 4, 2, 0, 1, 1, true},     // lower tier: 2 - 5
        {3, 1, 99, 0, 0, 1, true},    // cash always drops
        {5, 1, 99, 0, 0, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusRuleCommand::passes(c.kind, c.threshold, c.level, c.tier, c.expected, c.difficulty), c.passes)
            << "kind " << c.kind << " threshold " << c.threshold << " level " << c.level << " tier " << c.tier;
}

// A word without a kind of its own gives 0. A threshold below 1 is replaced by 100, and 1 is the
// smallest that is kept.
TEST(BonusRule, KindWordsAndThresholdDefault) {
    EXPECT_EQ(BonusRuleCommand::kindFromWord("cash1000"), 4);
    EXPECT_EQ(BonusRuleCommand::kindFromWord("bomb"), 5);
    EXPECT_EQ(BonusRuleCommand::kindFromWord("laser"), 0);
    EXPECT_EQ(BonusRuleCommand(1, 0).threshold, 100);
    EXPECT_EQ(BonusRuleCommand(1, -4).threshold, 100);
    EXPECT_EQ(BonusRuleCommand(1, 1).threshold, 1);
}

}  // namespace
