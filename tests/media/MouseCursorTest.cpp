/*
 * Takes a cursor through one whole frame, from the global mouse by way of update, interpolation
 * and collection to the pixels on screen, once visible and once hidden, then restores the global
 * mouse and clears the renderer's camera.
 */
#include "media/MouseCursor.h"

#include "EffectTextures.h"
#include "engine/Mouse.h"
#include "media/Camera.h"
#include "media/RenderBucket.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseCursor, FollowsTheMouseAndDrawsOnlyWhenVisible)
{
    Renderer& renderer = GlContext::renderer();
    Camera camera;
    renderer.camera = &camera;
    Mouse mouse;
    Mouse* saved = gMouse;
    gMouse = &mouse;

    MouseCursor cursor;
    EXPECT_EQ(cursor.bucket, RenderBucket::HudOverlay);
    // 640 x 480: 16 pixels a unit. The quad hangs below and right of the mouse.
    const struct {
        uint8_t visible;
        int lit;
    } cases[] = {{1, 255}, {0, 0}};
    for (const auto& c : cases) {
        cursor.visible = c.visible;
        mouse.x = 10.0f;
        mouse.y = 20.0f;
        cursor.storePrevious();
        cursor.updateWorld();
        EXPECT_FLOAT_EQ(cursor.position.x, 10.0f);
        EXPECT_FLOAT_EQ(cursor.position.y, 20.0f);
        cursor.interpolate(1.0f);
        RenderList list;
        cursor.collect(list);
        renderer.renderFrame(list);
        // For the mouse at (10, 20) the samples are (184, 296) inside the quad and (152, 328)
        // outside it; pixel rows count upwards, so a smaller y lies lower.
        EXPECT_TRUE(GlContext::pixelNear(10 * 16 + 24, 20 * 16 - 24, c.lit, c.lit, c.lit, 4)) << int(c.visible);
        EXPECT_TRUE(GlContext::pixelNear(10 * 16 - 8, 20 * 16 + 8, 0, 0, 0, 4)) << "nothing above-left";
    }
    gMouse = saved;
    renderer.camera = nullptr;
}

}  // namespace
