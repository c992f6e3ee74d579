/*
 * Checks how Keyboard turns key states from a FakeInput into single hits with a slow repeat. Key
 * states become visible through update(), so a test changes the input, updates and then asks.
 */
#include "engine/Keyboard.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEnter = 13;

// Holds Enter for `steps` updates and records on which updates keyHit reported it.
std::vector<int> hitsWhileHeld(Keyboard& keyboard, FakeInput& input, int steps)
{
    std::vector<int> hits;
    input.keys[kEnter] = 1;
    for (int i = 1; i <= steps; ++i) {
        keyboard.update();
        if (keyboard.keyHit(kEnter))
            hits.push_back(i);
    }
    return hits;
}

} // namespace

TEST(Keyboard, HeldKeyHitsOnceThenEveryRepeatDelay)
{
    FakeInput input;
    Keyboard keyboard(&input);
    // The hits are 200 updates apart: 1, 201 and 401. Step 402 shows that the third hit is not
    // reported twice.
    EXPECT_EQ(hitsWhileHeld(keyboard, input, 402), (std::vector<int>{1, 201, 401}));
}

TEST(Keyboard, ReleaseAllowsTheNextPressAtOnce)
{
    FakeInput input;
    Keyboard keyboard(&input);
    EXPECT_EQ(hitsWhileHeld(keyboard, input, 3), (std::vector<int>{1}));
    input.keys[kEnter] = 0;
    // The keyboard has to see the key up once; without this update the next hold would look like
    // the same press.
    keyboard.update();
    EXPECT_FALSE(keyboard.keyHit(kEnter));
    EXPECT_EQ(hitsWhileHeld(keyboard, input, 1), (std::vector<int>{1}));
}

TEST(Keyboard, CodesOutsideTheArrayAreNeverDownAndNeverHit)
{
    FakeInput input;
    // With 300 entries, 299 is the last valid code and 300 the first one outside.
    input.keys.assign(300, 1);
    Keyboard keyboard(&input);
    EXPECT_FALSE(keyboard.isDown(5)) << "no key array before the first update";
    keyboard.update();
    for (int code : {-1, -100000, 300, 321, 322, 5000}) {
        EXPECT_FALSE(keyboard.isDown(code)) << code;
        EXPECT_FALSE(keyboard.keyHit(code)) << code;
    }
    EXPECT_TRUE(keyboard.isDown(299));
    EXPECT_TRUE(keyboard.keyHit(299));
}
