/*
 * Checks that Mouse converts raw pixels from a FakeInput into a space 40 wide and 30 high with y
 * pointing up, and splits the button bits into flags. Width and height are set before update(),
 * which does the conversion.
 */
#include "engine/Mouse.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

TEST(Mouse, PixelsMapToTheVirtualScreen)
{
    // x is rawX * 40 / width and y is 30 - rawY * 30 / height: at 640 by 480, column 639 gives
    // 39.9375 and row 479 gives 0.0625.
    struct Case {
        float width, height;
        int rawX, rawY;
        float x, y;
    };
    const Case cases[] = {
        {640, 480, 0, 0, 0.0f, 30.0f},
        {640, 480, 639, 479, 39.9375f, 0.0625f},
        {1024, 768, 0, 0, 0.0f, 30.0f},
        {1024, 768, 1023, 767, 39.9609375f, 0.0390625f},
        {1024, 768, 512, 384, 20.0f, 15.0f},
    };
    for (const Case& c : cases) {
        FakeInput input;
        input.mouseX = c.rawX;
        input.mouseY = c.rawY;
        Mouse mouse(&input);
        mouse.width = c.width;
        mouse.height = c.height;
        mouse.update();
        EXPECT_FLOAT_EQ(mouse.x, c.x) << c.width << " " << c.rawX;
        EXPECT_FLOAT_EQ(mouse.y, c.y) << c.height << " " << c.rawY;
        EXPECT_EQ(mouse.rawX, c.rawX);
        EXPECT_EQ(mouse.rawY, c.rawY);
    }
}

TEST(Mouse, LeftAndMiddleButtonsAreTheFirstTwoBits)
{
    // The bit of value 4 sets neither flag. One Mouse serves all rows, so the closing 0 checks
    // that set flags are cleared again.
    const struct {
        unsigned bits;
        bool left, middle;
    } cases[] = {{0u, false, false}, {1u, true, false}, {2u, false, true}, {3u, true, true},
                 {4u, false, false}, {6u, false, true}, {0u, false, false}};
    FakeInput input;
    Mouse mouse(&input);
    for (const auto& c : cases) {
        input.mouseButtons = c.bits;
        mouse.update();
        EXPECT_EQ(mouse.leftButton, c.left) << c.bits;
        EXPECT_EQ(mouse.middleButton, c.middle) << c.bits;
    }
}
