/*
 * Covers the way from script text to commands and the way commands are stepped. load() turns lines
 * into commands, preload() prepares them and may still refuse one, and run() executes from current
 * onwards until a command says it has to wait. The tests use parse() where they need a loaded
 * script, and call the static helpers and the wait command directly where no script is needed.
 * Errors in a script arrive as thrown std::string values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "world/LevelCommand.h"
#include "world/LevelScript.h"
#include "world/MessageCommand.h"
#include "world/MoveGroundCommand.h"
#include "world/MusicCommand.h"
#include "world/TimeCommand.h"
#include "world/WaitTimeCommand.h"
#include "WorldFixture.h"

namespace {

// Only loads: the caller decides about preload() and run(). An error thrown by load() passes
// through to the caller, and the half-built script is freed on the way.
std::unique_ptr<LevelScript> parse(const std::string& text) {
    auto script = std::make_unique<LevelScript>();
    std::istringstream in(text);
    script->load(in);
    return script;
}

// The piece before the first ':' is cut off the string given, so calls must follow the order of
// the arguments. A string without ':' is returned but left in place, which is why the last one
// repeats. After "x:" the rest is empty, so the repeat is empty too.
TEST(LevelScriptArguments, NextArgumentConsumesAndThenRepeatsTheLast) {
    std::string args = "a:bb:c";
    EXPECT_EQ(LevelScript::nextArgument(args), "a");
    EXPECT_EQ(LevelScript::nextArgument(args), "bb");
    EXPECT_EQ(LevelScript::nextArgument(args), "c");
    EXPECT_EQ(LevelScript::nextArgument(args), "c");
    std::string empty;
    EXPECT_EQ(LevelScript::nextArgument(empty), "");
    std::string trailing = "x:";
    EXPECT_EQ(LevelScript::nextArgument(trailing), "x");
    EXPECT_EQ(LevelScript::nextArgument(trailing), "");
}

class LevelScriptTest : public ::testing::Test, public WorldFixture {};

// The keyword runs up to the first ':' and spaces are not trimmed, neither before it nor after it.
// A line that builds nothing is no error.
TEST_F(LevelScriptTest, LineRulesDecideWhatBecomesACommand) {
    struct Case {
        const char* line;
        bool builds;
    };
    const Case cases[] = {
        {"time:100", true},
        {"TIME:100", true},      // the whole line is lower-cased first
        {"# time:100", false},   // comment
        {" #time:100", false},   // not a comment, but " #time" is no keyword
        {" time:100", false},    // keywords are compared exactly
        {"endstage", true},      // no ':' : the whole line is the keyword
        {"endstage ", false},
        {"", false},
        {"teleport:1:2", false}, // unknown keyword: dropped silently
    };
    for (const Case& c : cases) {
        LevelScript script;
        std::istringstream in(std::string(c.line) + "\n");
        script.load(in);
        EXPECT_EQ(script.commands.size(), c.builds ? 1u : 0u) << c.line;
    }
}

TEST_F(LevelScriptTest, LastLineCountsWithoutALineFeedAndMessagesAreUpperCased) {
    // The text has no final line feed on purpose. Two commands show that the last line is not
    // lost.
    auto script = parse("time:5\nmessage:Sector One");
    ASSERT_EQ(script->commands.size(), 2u);
    auto* message = dynamic_cast<MessageCommand*>(script->commands[1]);
    ASSERT_NE(message, nullptr);
    // One argument: the repeated last argument fills the second line too.
    EXPECT_EQ(message->lines[0], "SECTOR ONE");
    EXPECT_EQ(message->lines[1], "SECTOR ONE");
}

TEST_F(LevelScriptTest, RunnerExecutesUntilACommandWaits) {
    // time:7 and time:8 frame a wait of 3: the second runs 2 steps after the first.
    auto script = parse("time:7\nwaittime:3\ntime:8\n");
    // The first run sets 7 and makes the wait's first execution. The second run makes only its
    // second execution, and the third ends the wait and sets 8 in the same call.
    script->run();
    EXPECT_EQ(game.stageTime, 7);
    EXPECT_EQ(script->current, 1);
    script->run();
    EXPECT_EQ(game.stageTime, 7);
    script->run();
    EXPECT_EQ(game.stageTime, 8);
    EXPECT_EQ(script->current, 3);
    // Cleared so that a repeated "time:8" would show.
    game.stageTime = 0;
    script->run();  // past the end nothing runs any more
    EXPECT_EQ(game.stageTime, 0);
}

// The finishing execution is counted too: a count of 5 answers false four times, then true. Counts
// of 0 and below do not finish within the 50 tries, so such a line holds its script.
TEST(WaitTime, CountOfNFinishesOnItsNthExecutionAndZeroNever) {
    struct Case {
        int count;
        int finishesAt;  // execution number that answers true, 0 = never within 50
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{0, 0}, Case{-3, 0}}) {
        WaitTimeCommand wait(c.count);
        int finished = 0;
        for (int i = 1; i <= 50 && !finished; ++i)
            if (wait.execute())
                finished = i;
        EXPECT_EQ(finished, c.finishesAt) << "count " << c.count;
    }
}

// The distance is divided by the step count, so 0 steps would give no usable step size. The error
// is a std::string, which a handler for std::exception would not catch.
TEST_F(LevelScriptTest, MovegroundWithoutStepsIsRejectedAtLoad) {
    EXPECT_THROW(parse("moveground:5:0\n"), std::string);
    EXPECT_NO_THROW(parse("moveground:5\n"));  // the distance repeats as the count: 5 is valid
}

// Both kinds of slash separate folders. ".." is refused only as a whole part of the path, so
// "..bin" is an ordinary name. A leading slash, a drive letter and an empty path are refused as
// well.
TEST(MusicPath, OnlyRelativePathsInsideTheGameFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"data/bin/world1.bin", true},  {"music.ogg", true},          {"data/bin/../../x.bin", false},
        {"../x.bin", false},            {"..", false},                {"/etc/passwd", false},
        {"\\windows\\x.bin", false},    {"c:/x.bin", false},          {"", false},
        {"data\\..\\x.bin", false},     {"data/..bin/x.bin", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MusicCommand::isSafePath(c.path), c.safe) << c.path;
}

// Loading accepts the line and builds its command. The path is checked in preload(), so the error
// comes before the first step of the stage.
TEST_F(LevelScriptTest, MusicWithAnUnsafePathFailsAtPreload) {
    auto script = parse("music:play:2000:../outside.ogg\n");
    ASSERT_EQ(script->commands.size(), 1u);
    EXPECT_THROW(script->preload(), std::string);
}

}  // namespace
