/*
 * Checks a button's starting values, blinking and hit rectangle by setting its fields and calling
 * updateWorld directly, without a focus manager or mouse. Each updateWorld call stands for one
 * step: it counts down the blink, picks the colour and renews the rectangle. The tests that call
 * it set up the effect textures first.
 */
#include "media/Button.h"

#include "EffectTextures.h"
#include "media/RenderBucket.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TestButton : public Button {
public:
    void activate() override { ++activations; }
    void commit() override {}
    int activations = 0;
};

TEST(Button, StartsAsItsOwnNeighbourInTheAdditiveHudBucket)
{
    TestButton button;
    // The neighbours are compared with the address of the handler part of the button.
    ButtonHandler& handler = button;
    EXPECT_EQ(handler.left, &handler);
    EXPECT_EQ(handler.right, &handler);
    EXPECT_EQ(handler.up, &handler);
    EXPECT_EQ(handler.down, &handler);
    EXPECT_FALSE(handler.selected);
    EXPECT_FALSE(handler.editing);
    handler.activate();
    // On a plain button neither key input nor cancel may count as an activation.
    handler.keyInput();
    handler.cancel();
    EXPECT_EQ(button.activations, 1);
    EXPECT_EQ(button.bucket, RenderBucket::HudAdditive);
    EXPECT_EQ(button.label.bucket, RenderBucket::HudAdditive);
    EXPECT_EQ(button.label.parent, &button);
    EXPECT_TRUE(button.label.centred);
    EXPECT_EQ(button.label.font, nullptr);
    EXPECT_EQ(button.colour[0], 100);
}

TEST(Button, BlinksInFivesThenFollowsItsFocus)
{
    TextureManager& textures = effectTextures();
    TestButton button;
    button.selected = 0;
    // Twelve updates use up the counter, bright while counter / 5 is even. The last two of the
    // fourteen then show the colour without and with the selection.
    button.blinkCounter = 12;
    std::string seen;
    for (int update = 0; update < 14; ++update) {
        if (update == 13)
            button.selected = 1;
        button.updateWorld();
        seen += button.colour[0] == 255 ? 'B' : button.colour[0] == 100 ? 'd' : '?';
        EXPECT_EQ(button.colour[1], button.colour[0]);
    }
    // Counter values 12-10 bright, 9-5 dim, 4-1 bright; then dim unselected, bright selected.
    EXPECT_EQ(seen, "BBBdddddBBBBdB");
    EXPECT_EQ(button.blinkCounter, 0);
    EXPECT_EQ(button.texture0, textures.getTexture("button.tga"));
}

TEST(Button, HitRectangleLagsOneStepBehindAMovingButton)
{
    effectTextures();
    TestButton button;
    button.width = 8.0f;
    button.height = 3.0f;
    button.position.set(2.0f, 5.0f, 0.0f);
    button.updateWorld();
    EXPECT_FLOAT_EQ(button.hitLeft, 0.0f) << "the world position of the step before";
    button.position.set(4.0f, 6.0f, 0.0f);
    button.updateWorld();
    // The rectangle is built from the world position before that is renewed: left 2 and bottom 5
    // come from the first position, right is 2 + 8 and top 5 + 3. The label already follows the
    // new one, 4 + 4 = 8.
    EXPECT_FLOAT_EQ(button.hitLeft, 2.0f);
    EXPECT_FLOAT_EQ(button.hitBottom, 5.0f);
    EXPECT_FLOAT_EQ(button.hitRight, 10.0f);
    EXPECT_FLOAT_EQ(button.hitTop, 8.0f);
    EXPECT_FLOAT_EQ(button.label.position.x, 4.0f) << "the label sits in the middle";
    EXPECT_FLOAT_EQ(button.label.position.y, 1.5f);
    EXPECT_FLOAT_EQ(button.label.worldPosition.x, 8.0f);
}

}  // namespace
