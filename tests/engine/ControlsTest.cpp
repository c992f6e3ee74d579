/*
 * Checks how Controls stores its key and button bindings in a text file and how it turns them into
 * the six actions of the game. The file tests write text to a temporary path, load or save it, and
 * compare all eight bindings at once. The input tests use a Rig, which puts a keyboard and a
 * joystick on top of one fake input, so that a change to the fake shows up in the next state().
 */
#include "engine/Controls.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string tempPath(const char* name)
{
    return ::testing::TempDir() + name;
}

void writeFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the carriage returns of the test text as written. The temporary stream
    // closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int> bindings(const Controls& c)
{
    // The expected lists follow this order: up, down, left, right, fire, bomb, then the joystick's
    // fire and bomb.
    return {c.upKey, c.downKey, c.leftKey, c.rightKey, c.fireKey, c.bombKey, c.joyFire, c.joyBomb};
}

const std::vector<int> kDefaults{273, 274, 276, 275, 306, 308, 0, 1};

} // namespace

TEST(Controls, SaveWritesTheExactForm)
{
    Controls controls;
    const std::string path = tempPath("controls_save.ctr");
    ASSERT_TRUE(controls.save(path));
    EXPECT_EQ(readFile(path), "up \t=273\ndown \t=274\nleft \t=276\nright \t=275\n"
                              "fire \t=306\nbomb \t=308\njfire \t=0\njbomb \t=1\n");
}

TEST(Controls, SaveRefusesAFileItCannotCreate)
{
    Controls controls;
    EXPECT_FALSE(controls.save(tempPath("no_such_folder/x.ctr")));
}

TEST(Controls, RoundTripKeepsEveryBinding)
{
    Controls written;
    written.setUp(119);
    written.setDown(115);
    written.setLeft(97);
    written.setRight(100);
    // Fire and bomb share a key on purpose: a duplicate binding must survive the trip unchanged.
    written.setFire(32);
    written.setBomb(32);
    written.setJoyFire(3);
    written.setJoyBomb(0);
    const std::string path = tempPath("controls_trip.ctr");
    ASSERT_TRUE(written.save(path));
    Controls read;
    ASSERT_TRUE(read.load(path));
    EXPECT_EQ(bindings(read), bindings(written));
}

TEST(Controls, LoadTable)
{
    struct Case {
        const char* name;
        const char* text;
        // True as soon as the text has one key=value line, even if its value is refused and the
        // defaults stay.
        bool loaded;
        std::vector<int> expected;
    };
    // For keys, 321 is the highest code accepted here, and 322, negative numbers and 0 leave the
    // default. Button 0 is a real button, so it is taken. Names match in any case, and a line
    // starting with # is skipped.
    const Case cases[] = {
        {"capitals, other order, other spacing",
         "JBOMB=4\n  Fire   =  32\nRIGHT\t\t=100\n#up=1\nup=119\nDown = 115\nleft=97\nbomb=9\njfire=2\n", true,
         {119, 115, 97, 100, 32, 9, 2, 4}},
        {"zero and words leave the keys", "up=0\ndown=abc\nleft=\nfire=32\n", true,
         {273, 274, 276, 275, 32, 308, 0, 1}},
        {"button 0 is kept for the joystick", "jbomb=0\njfire=x\n", true, {273, 274, 276, 275, 306, 308, 0, 0}},
        {"codes outside the key range fall back", "up=-5\ndown=322\nleft=99999999999\nright=321\n", true,
         {273, 274, 276, 321, 306, 308, 0, 1}},
        {"negative and huge buttons fall back", "jfire=-1\njbomb=100000\n", true, kDefaults},
        {"carriage returns are harmless", "up=119\r\nfire=32\r\n", true, {119, 274, 276, 275, 32, 308, 0, 1}},
        {"no key=value line", "# nothing\n\njust words\n", false, kDefaults},
        {"empty file", "", false, kDefaults},
    };
    for (const Case& c : cases) {
        const std::string path = tempPath("controls_load.ctr");
        writeFile(path, c.text);
        // A new object per case starts from the defaults, so nothing carries over from the text
        // before.
        Controls controls;
        EXPECT_EQ(controls.load(path), c.loaded) << c.name;
        EXPECT_EQ(bindings(controls), c.expected) << c.name;
    }
}

TEST(Controls, MissingFileKeepsTheDefaults)
{
    Controls controls;
    EXPECT_FALSE(controls.load(tempPath("controls_missing.ctr")));
    EXPECT_EQ(bindings(controls), kDefaults);
}

namespace {

struct Rig {
    // The input is declared first because the keyboard takes its address while the members are
    // being built.
    FakeInput input;
    Keyboard keyboard{&input};
    std::unique_ptr<Joystick> joystick;
    std::unique_ptr<Controls> controls;

    explicit Rig(std::vector<FakeInput::Stick> sticks)
    {
        // The sticks are put in place before the joystick is created on top of the input.
        input.sticks = std::move(sticks);
        joystick = std::make_unique<Joystick>(&input);
        controls = std::make_unique<Controls>(&keyboard, joystick.get());
    }
    std::vector<bool> state()
    {
        // Key changes made in the fake count once the keyboard has been updated, so this comes
        // before the actions are read.
        keyboard.update();
        return {controls->up(), controls->down(), controls->left(), controls->right(), controls->fire(),
                controls->bomb()};
    }
};

} // namespace

TEST(Controls, KeysAndStickTogether)
{
    Rig rig({{true, {0, 0}, {false, false}}});
    EXPECT_EQ(rig.state(), (std::vector<bool>{false, false, false, false, false, false}));

    rig.input.keys[273] = 1;
    rig.input.keys[306] = 1;
    EXPECT_EQ(rig.state(), (std::vector<bool>{true, false, false, false, true, false}));

    // An axis value of 9999 is still at rest, while -20000 means left. The held keys keep up and
    // fire on, and button 1 adds bomb.
    rig.input.sticks[0].axes = {-20000, 9999};
    rig.input.sticks[0].buttons = {false, true};
    EXPECT_EQ(rig.state(), (std::vector<bool>{true, false, true, false, true, true}));

    rig.input.keys[273] = 0;
    rig.input.keys[306] = 0;
    // With the keys released the stick acts alone, and 10000 is already enough to count as right
    // and down.
    rig.input.sticks[0].axes = {10000, 10000};
    EXPECT_EQ(rig.state(), (std::vector<bool>{false, true, false, true, false, true}));
}

TEST(Controls, FireAndBombOnOneKeyReportBoth)
{
    Rig rig({});
    rig.controls->setBomb(306);
    rig.input.keys[306] = 1;
    EXPECT_EQ(rig.state(), (std::vector<bool>{false, false, false, false, true, true}));
}

TEST(Controls, BindingsOutsideTheRangesAreNeverDown)
{
    Rig rig({{true, {0, 0}, {true, true}}});
    // With the keys and both buttons held, a binding inside the ranges would read as down. Right
    // keeps its default and is therefore the one action reported; joystick button 2 is the first
    // past the two that exist.
    rig.input.keys.assign(rig.input.keys.size(), 1);
    rig.controls->setUp(-1);
    rig.controls->setDown(100000);
    rig.controls->setJoyFire(-1);
    rig.controls->setJoyBomb(2);
    rig.controls->setFire(-7);
    rig.controls->setBomb(400);
    rig.controls->setLeft(1 << 30);
    EXPECT_EQ(rig.state(), (std::vector<bool>{false, false, false, true, false, false}));
}
