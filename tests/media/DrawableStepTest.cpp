/*
 * Steps lights, backdrops, sprites and other drawables by hand and checks their state without
 * drawing anything. update moves an object on by one step; storePrevious before a change and
 * interpolate after it give the values to draw between two steps. Further tests cover which nodes
 * are collected for drawing and how numbers and text are prepared for display.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "media/AnimatedLight.h"
#include "media/ColorQuad.h"
#include "media/ModelNode.h"
#include "media/RenderBucket.h"
#include "media/ReverseScrollingBackdrop.h"
#include "media/ScrollingBackdrop.h"
#include "media/Sprite.h"
#include "media/TextLabel.h"
#include "media/TintedBillboard.h"

TEST(AnimatedLight, ColourChangeLandsOnTheTargetAfterItsSteps) {
    AnimatedLight light;
    light.changeColour(AnimatedLight::Diffuse, Vector3(0.0f, 0.5f, 0.25f), 4);
    for (int i = 0; i < 3; ++i) light.update();
    // After three of four steps the value is 1 + (0 - 1) x 3/4 = 0.25.
    EXPECT_FLOAT_EQ(0.25f, light.diffuse[0]);  // three quarters of the way from 1.0
    light.update();
    // Compared exactly: the last step has to land on the target itself, without rounding left over
    // from adding up the parts. The fourth component is not part of the change and stays 1.
    EXPECT_EQ(0.0f, light.diffuse[0]);
    EXPECT_EQ(0.5f, light.diffuse[1]);
    EXPECT_EQ(0.25f, light.diffuse[2]);
    EXPECT_EQ(1.0f, light.diffuse[3]);
    // One more update after the end must not carry the colour past its target.
    light.update();
    EXPECT_EQ(0.5f, light.diffuse[1]);
}

TEST(AnimatedLight, ImmediateChangeStopsTheRunningOne) {
    // Zero and negative step counts both set the colour at once. The running ten-step change has
    // to be dropped as well, or the next update would overwrite 0.2.
    for (int steps : {0, -2}) {
        AnimatedLight light;
        light.changeColour(AnimatedLight::Specular, Vector3(1, 1, 1), 10);
        light.update();
        light.changeColour(AnimatedLight::Specular, Vector3(0.2f, 0.3f, 0.4f), steps);
        EXPECT_EQ(0.2f, light.specular[0]);
        light.update();
        EXPECT_EQ(0.2f, light.specular[0]);
        EXPECT_EQ(0.4f, light.specular[2]);
    }
}

TEST(AnimatedLight, TurnsAtOnceOrStepByStep) {
    const float quarter = 1.5707964f;
    AnimatedLight atOnce;
    atOnce.rotate(AnimatedLight::Turn, quarter, 0);
    // A quarter turn about the second axis swings the third axis onto the first.
    EXPECT_NEAR(1.0f, std::fabs(atOnce.rotation.col2.x), 1e-5f);

    AnimatedLight stepped;
    stepped.rotate(AnimatedLight::Head, quarter, 4);
    // The angle is spread over the four steps, so together they make the quarter turn. The fifth
    // update below must not turn any further.
    for (int i = 0; i < 4; ++i) stepped.update();
    EXPECT_NEAR(1.0f, std::fabs(stepped.rotation.col2.y), 1e-5f);
    stepped.update();
    EXPECT_NEAR(1.0f, std::fabs(stepped.rotation.col2.y), 1e-5f);
}

TEST(AnimatedLight, ResetWhiteButRunningChangesGoOn) {
    AnimatedLight light;
    light.position = Vector3(3, 4, 5);
    light.changeColour(AnimatedLight::Ambient, Vector3(0, 0, 0), 2);
    // The reset writes white but leaves the change running, so this 1.0 lasts only until the next
    // update.
    light.reset();
    EXPECT_EQ(1.0f, light.ambient[0]);
    EXPECT_EQ(0.0f, light.ambient[3]);
    EXPECT_EQ(0.0f, light.position.x);
    light.update();
    // Halfway from the start stored before the reset (0) to the target (0).
    EXPECT_EQ(0.0f, light.ambient[0]);
}

TEST(AnimatedLight, ScriptWords) {
    EXPECT_EQ(0, AnimatedLight::colourSlot("specular"));
    EXPECT_EQ(1, AnimatedLight::colourSlot("ambient"));
    EXPECT_EQ(2, AnimatedLight::colourSlot("diffuse"));
    // An unknown colour word falls back to slot 0, the same as "specular", and an unknown rotation
    // word to slot 3, the same as "turn". The two kinds share one numbering without overlap.
    EXPECT_EQ(0, AnimatedLight::colourSlot("purple"));
    EXPECT_EQ(3, AnimatedLight::rotationSlot("turn"));
    EXPECT_EQ(4, AnimatedLight::rotationSlot("head"));
    EXPECT_EQ(3, AnimatedLight::rotationSlot("spin"));
}

TEST(ScrollingBackdrop, OffsetsStayWithinOneUnit) {
    ScrollingBackdrop forward;
    ReverseScrollingBackdrop reverse;
    for (int step = 0; step < 5000; ++step) {
        // The cast gives both entries the same pointer type, which the list needs, so both
        // directions go through the same calls.
        for (ScrollingBackdrop* b : {&forward, static_cast<ScrollingBackdrop*>(&reverse)}) {
            b->storePrevious();
            b->update();
            b->interpolate(0.5f);
            ASSERT_GE(b->layer1.current, 0.0f);
            ASSERT_LT(b->layer1.current, 1.01f);
            // Previous and current move together: the blend never jumps a whole unit.
            ASSERT_LT(std::fabs(b->layer1.current - b->layer1.previous), 0.01f);
        }
        ASSERT_LT(forward.layer0.current, 1.01f);
    }
    EXPECT_EQ(RenderBucket::Background, forward.bucket);
}

TEST(Sprite, CellsAndDeathOfASheet) {
    Sprite sprite;
    sprite.setFrameCount(16);
    sprite.stepsPerFrame = 2;
    sprite.loop = 0;
    for (int k = 1; k <= 31; ++k) {
        sprite.update();
        // With two steps per cell, update k shows cell k / 2 rounded down, so update 31 is still
        // on cell 15. Update 32 would need cell 16, which ends a sprite that does not loop.
        ASSERT_EQ(uint32_t(k / 2), sprite.frame) << k;
        ASSERT_EQ(0, sprite.dead);
    }
    EXPECT_FLOAT_EQ(0.75f, sprite.uMin);  // cell 15: column 3, row 3
    EXPECT_FLOAT_EQ(0.75f, sprite.vMin);
    EXPECT_FLOAT_EQ(1.0f, sprite.uMax);
    sprite.update();
    EXPECT_EQ(1, sprite.dead);

    // Loop and steps per cell keep their starting values here: sixteen updates lead back to cell 0
    // and the sprite lives on.
    Sprite looping;
    looping.setFrameCount(16);
    for (int k = 0; k < 16; ++k) looping.update();
    EXPECT_EQ(0u, looping.frame);
    EXPECT_EQ(0, looping.dead);
}

TEST(Sprite, StillImagesAndOddSheets) {
    Sprite still;
    // A count of zero means a still image: the whole texture is used and updates do not move it.
    still.setFrameCount(0);
    still.update();
    EXPECT_EQ(0.0f, still.uMin);
    EXPECT_EQ(1.0f, still.uMax);
    EXPECT_EQ(1.0f, still.vMax);

    Sprite eight;
    eight.setFrameCount(8);
    // The column count is the root of 8, about 2.83, cut to 2, while the cell size keeps the exact
    // root, 1 / 2.83 = 0.354. Cell 3 is therefore column 3 % 2 = 1 and row 3 / 2 = 1, one cell in
    // from both edges.
    EXPECT_EQ(2u, eight.columns);
    const float cell = 1.0f / std::sqrt(8.0f);
    for (int k = 0; k < 3; ++k) eight.update();  // cell 3: column 1, row 1
    EXPECT_FLOAT_EQ(cell, eight.uMin);
    EXPECT_FLOAT_EQ(cell, eight.vMin);

    // Zero steps per frame (from a data file) counts as one.
    Sprite zero;
    zero.setFrameCount(4);
    zero.stepsPerFrame = 0;
    zero.update();
    EXPECT_EQ(1u, zero.frame);
}

TEST(Interpolation, ColoursAndSizesBlendBetweenSteps) {
    ColorQuad quad;
    // Stored before the colour changes, so the blend has an old value to start from: a quarter of
    // the way from 1 to 0 is 0.75, and from 1 to 0.5 is 0.875.
    quad.storePrevious();
    quad.colour[0] = 0.0f;
    quad.colour[3] = 0.5f;
    quad.interpolate(0.25f);
    EXPECT_FLOAT_EQ(0.75f, quad.renderColour[0]);
    EXPECT_FLOAT_EQ(0.875f, quad.renderColour[3]);

    TintedBillboard beam(2.0f, 4.0f);
    beam.previousSize[0] = beam.renderSize[0] = 2.0f;
    beam.previousSize[1] = beam.renderSize[1] = 4.0f;
    beam.storePrevious();
    beam.colour = Vector3(0, 0, 0);
    beam.halfWidth = 4.0f;
    // Halfway, the width between 2 and 4 is 3 and the colour between 1 and 0 is 0.5. The unchanged
    // height stays 4.
    beam.interpolate(0.5f);
    EXPECT_FLOAT_EQ(0.5f, beam.renderColour.x);
    EXPECT_FLOAT_EQ(3.0f, beam.renderSize[0]);
    EXPECT_FLOAT_EQ(4.0f, beam.renderSize[1]);
    EXPECT_EQ(RenderBucket::None, beam.bucket);
}

TEST(ModelNode, HiddenModelStillCollectsItsChildren) {
    ModelNode model, child;
    model.addChild(&child);
    RenderList list;
    model.collect(list);
    EXPECT_EQ((RenderList{&model, &child}), list);
    // Hiding takes just the model itself out of the list; its child is still collected.
    model.hidden = 1;
    list.clear();
    model.collect(list);
    EXPECT_EQ((RenderList{&child}), list);
    EXPECT_EQ(RenderBucket::Lit, model.bucket);
    EXPECT_EQ(1, model.castsShadow);
}

TEST(Text, FormatNumberGroupsThousands) {
    // Groups after the first are filled with zeros to three digits, so 1005 gives "1,005" and not
    // "1,5".
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1005, "1,005"}, {1000000, "1,000,000"},
        {1002003, "1,002,003"}, {2003004, "2,003,004"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, formatNumber(c.first));
}

TEST(Text, CodesWithoutAGlyphBecomeBlanks) {
    std::string out;
    // Each code gives exactly one character, so the length stays 8. The codes 0x01, 0x1f, 0xa0 and
    // 0xff turn into blanks, while 0x9f is kept.
    TextLabel::toGlyphCodes(std::string("A\x01\x1f \x9f\xa0\xff~", 8), out);
    EXPECT_EQ(std::string("A   \x9f  ~", 8), out);
    TextLabel label("SCORE");
    EXPECT_EQ(RenderBucket::HudAdditive, label.bucket);
    EXPECT_EQ("SCORE", label.text);
}
