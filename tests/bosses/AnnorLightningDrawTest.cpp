#include <gtest/gtest.h>

#include "AnnorFixture.h"
#include "media/Camera.h"
#include "media/Renderer.h"
#include "support/GlContext.h"

namespace {

class AnnorLightningDrawTest : public ::testing::Test, public AnnorFixture {
protected:
    AnnorLightningDrawTest() {
        renderer = &GlContext::renderer();
        renderer->camera = &camera;
        // The four frames side by side: red, green, blue, white.
        std::string image = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 24, 0};
        for (const char* bgr : {"\x00\x00\xff", "\x00\xff\x00", "\xff\x00\x00", "\xff\xff\xff"})
            image.append(bgr, 3);
        files.files["beam.tga"] = image;
        beam.texture0 = textures.getTexture("beam.tga");
        // 40 units in front of the camera, as one step and its interpolation leave it.
        beam.position = Vector3(0.0f, 0.0f, -40.0f);
        beam.updateTransform();
        beam.storePrevious();
        beam.interpolate(1.0f);
    }
    ~AnnorLightningDrawTest() { renderer->camera = nullptr; }

    void draw() {
        RenderList list{&beam};
        renderer->renderFrame(list);
    }

    Renderer* renderer = nullptr;
    Camera camera;
    AnnorLightning beam;
};

TEST_F(AnnorLightningDrawTest, ShowsItsCurrentFrameAsATallThinQuadOnlyWhileVisible) {
    draw();
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 0, 0, 0)) << "hidden";

    beam.visible = true;
    const struct {
        int frame;
        int r, g, b;
    } frames[] = {{0, 255, 0, 0}, {1, 0, 255, 0}, {2, 0, 0, 255}, {3, 255, 255, 255}};
    for (const auto& f : frames) {
        beam.frame = f.frame;
        draw();
        EXPECT_TRUE(GlContext::pixelNear(320, 240, f.r, f.g, f.b, 8)) << "frame " << f.frame;
    }
    // 3.5 by 17 units at 40: about 25 pixels either side and 123 above and below.
    beam.frame = 3;
    draw();
    // Near the sides the filter blends in the neighbouring frames: lit is enough there.
    auto lit = [](int x, int y) { return !GlContext::pixelNear(x, y, 0, 0, 0, 40); };
    EXPECT_TRUE(GlContext::pixelNear(320, 240 + 110, 255, 255, 255, 8));
    EXPECT_TRUE(GlContext::pixelNear(320, 240 - 110, 255, 255, 255, 8));
    EXPECT_TRUE(lit(320 + 18, 240));
    EXPECT_TRUE(lit(320 - 18, 240));
    EXPECT_FALSE(lit(320 + 40, 240));
    EXPECT_FALSE(lit(320 - 40, 240));
    EXPECT_FALSE(lit(320, 240 + 145));
    EXPECT_FALSE(lit(320, 240 - 145));
}

TEST_F(AnnorLightningDrawTest, TheFlickerDimsTheBeam) {
    beam.visible = true;
    beam.frame = 3;
    beam.renderColour = Vector3(0.5f, 0.5f, 0.5f);
    draw();
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 128, 128, 128, 8));
}

}  // namespace
