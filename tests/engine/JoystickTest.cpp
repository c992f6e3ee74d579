/*
 * Drives Joystick with a FakeInput whose sticks are listed as an open flag, axis values and button
 * states. The constructor takes its counts from that input, so the sticks are set up before the
 * Joystick is built; axis() and button() then answer within those counts.
 */
#include "engine/Joystick.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

TEST(Joystick, AxisReadsTheFirstStickPastTheDeadZone)
{
    // A value counts from 10000 in magnitude: 9999 reads as 0 and -10000 passes unscaled. The
    // first stick past that limit wins, so 15000 is returned although the second stick is pushed
    // further.
    struct Case {
        int first, second, expected;
    };
    const Case cases[] = {
        {9999, 0, 0},
        {-10000, 0, -10000},
        {9999, -20000, -20000},
        {15000, -20000, 15000},
        {-9999, 9999, 0},
        {32767, 0, 32767},
    };
    for (const Case& c : cases) {
        FakeInput input;
        input.sticks = {{true, {0, c.first}, {}}, {true, {0, c.second}, {}}};
        Joystick joystick(&input);
        EXPECT_EQ(joystick.axis(1), c.expected) << c.first << " " << c.second;
    }
}

TEST(Joystick, CountsAreRecordedAndIndicesOutsideThemReadNothing)
{
    FakeInput input;
    // The second stick does not open, so its axes and button are recorded as 0, yet it still
    // counts as a stick.
    input.sticks = {{true, {20000}, {true, false}}, {false, {20000, 20000}, {true}}};
    Joystick joystick(&input);
    EXPECT_EQ(joystick.count, 2);
    EXPECT_EQ(joystick.buttonCounts, (std::vector<int>{2, 0}));
    EXPECT_EQ(joystick.axisCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(joystick.axis(1), 0) << "the first stick has one axis, the second did not open";
    EXPECT_TRUE(joystick.button(0, 0));
    EXPECT_FALSE(joystick.button(0, 1));
    for (int b : {-1, 2, 100})
        EXPECT_FALSE(joystick.button(0, b)) << b;
    EXPECT_FALSE(joystick.button(1, 0));
    EXPECT_FALSE(joystick.button(2, 0));
}

TEST(Joystick, NoJoystickIsNotAnError)
{
    FakeInput input;
    Joystick joystick(&input);
    EXPECT_EQ(joystick.count, 0);
    EXPECT_EQ(joystick.axis(0), 0);
    EXPECT_FALSE(joystick.button(0, 0));
}

TEST(Joystick, UpdateRefreshesAndCountsDown)
{
    FakeInput input;
    Joystick joystick(&input);
    EXPECT_EQ(joystick.repeatDelay, 20);
    // The countdown falls by one per update and stops at 0, while the third update still refreshes
    // the input.
    joystick.countdown = 2;
    for (int expected : {1, 0, 0}) {
        joystick.update();
        EXPECT_EQ(joystick.countdown, expected);
    }
    EXPECT_EQ(input.joystickUpdates, 3);
}
