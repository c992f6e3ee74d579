/*
 * Checks how a panel lays its border around its rectangle, when it picks up textures and how it
 * moves. The pieces get their geometry from layout() and their textures from the first
 * updateWorld(), which looks them up through the global texture manager and moves the pieces to
 * the blended bucket. One test takes that manager away for its duration.
 */
#include "media/Panel.h"

#include "EffectTextures.h"
#include "media/RenderBucket.h"

#include <gtest/gtest.h>

namespace {

TEST(Panel, TheBorderPiecesFrameTheWindow)
{
    Panel panel;
    panel.width = 20.0f;
    panel.height = 10.0f;
    panel.layout();
    // A negative size makes a piece grow left or down from its position: the left edge at x 0 with
    // width -0.25 covers -0.25 to 0. The frame therefore lies wholly outside the 20 x 10 window.
    const struct {
        float x, y, w, h;
    } expected[Panel::PieceCount] = {
        {0, 10, 20, 0.25f}, {0, 0, 20, -0.25f}, {0, 0, -0.25f, 10}, {20, 0, 0.25f, 10},
        {0, 10, -0.25f, 0.25f}, {20, 10, 0.25f, 0.25f}, {0, 0, -0.25f, -0.25f}, {20, 0, 0.25f, -0.25f},
    };
    for (int i = 0; i < Panel::PieceCount; ++i) {
        const PanelPiece& piece = panel.pieces[i];
        EXPECT_FLOAT_EQ(piece.position.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(piece.position.y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(piece.previousPosition.x, expected[i].x) << "no slide-in, piece " << i;
        EXPECT_FLOAT_EQ(piece.previousPosition.y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(piece.width, expected[i].w) << i;
        EXPECT_FLOAT_EQ(piece.height, expected[i].h) << i;
        EXPECT_EQ(piece.parent, &panel);
        // Before the first update the pieces are still in the opaque bucket; the next test sees
        // them change to HudBlend.
        EXPECT_EQ(piece.bucket, RenderBucket::HudOpaque);
    }
    EXPECT_EQ(panel.children.size(), 8u);
    EXPECT_EQ(panel.bucket, RenderBucket::HudBlend);
}

TEST(Panel, TexturesComeWithTheFirstUpdateOnly)
{
    TextureManager& textures = effectTextures();
    Panel panel;
    panel.updateWorld();
    EXPECT_EQ(panel.texture0, textures.getTexture("black.tga"));
    Texture* expected[Panel::PieceCount] = {
        textures.getTexture("panel_down.tex"),   textures.getTexture("panel_down.tex"),
        textures.getTexture("panel_left.tex"),   textures.getTexture("panel_left.tex"),
        textures.getTexture("panel_corner.tex"), textures.getTexture("panel_corner.tex"),
        textures.getTexture("panel_corner.tex"), textures.getTexture("panel_corner.tex"),
    };
    for (int i = 0; i < Panel::PieceCount; ++i) {
        EXPECT_EQ(panel.pieces[i].texture0, expected[i]) << i;
        EXPECT_EQ(panel.pieces[i].bucket, RenderBucket::HudBlend) << i;
    }
    // A texture cleared by hand would come back if the second update looked it up again.
    panel.pieces[0].texture0 = nullptr;
    panel.updateWorld();
    EXPECT_EQ(panel.pieces[0].texture0, nullptr) << "later updates change nothing";
}

TEST(Panel, MoveByJumpsWithoutSliding)
{
    Panel panel;
    panel.position.set(5.0f, 6.0f, 0.0f);
    // The two positions start apart on purpose: adding the offset to each would leave the previous
    // one at (-29, 3) instead of on the new position.
    panel.previousPosition.set(1.0f, 1.0f, 0.0f);
    panel.moveBy(-30.0f, 2.0f);
    EXPECT_FLOAT_EQ(panel.position.x, -25.0f);
    EXPECT_FLOAT_EQ(panel.position.y, 8.0f);
    EXPECT_FLOAT_EQ(panel.previousPosition.x, -25.0f);
    EXPECT_FLOAT_EQ(panel.previousPosition.y, 8.0f);
}

TEST(Panel, WithoutATextureManagerOnlyTheBucketsChange)
{
    TextureManager* saved = gTextureManager;
    gTextureManager = nullptr;
    Panel panel;
    panel.updateWorld();
    EXPECT_EQ(panel.texture0, nullptr);
    EXPECT_EQ(panel.pieces[7].bucket, RenderBucket::HudBlend);
    gTextureManager = saved;
}

}  // namespace
