#include <gtest/gtest.h>

#include <GL/gl.h>

#include "engine/Globals.h"
#include "media/Billboard.h"
#include "media/Camera.h"
#include "media/Font.h"
#include "media/Mesh.h"
#include "media/MeshNode.h"
#include "media/RenderBucket.h"
#include "media/Renderer.h"
#include "media/Screenshot.h"
#include "media/ScrollingBackdrop.h"
#include "media/Sprite.h"
#include "media/StaticLight.h"
#include "media/TextLabel.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "support/GlContext.h"
#include "support/TempDir.h"
#include "MediaFixtures.h"

namespace {
// Places a node for drawing as a step and an interpolation would.
void place(Node& node, const Vector3& position) {
    node.position = position;
    node.updateWorld();
    node.storePrevious();
    node.interpolate(1.0f);
}

struct Scene : ::testing::Test {
    void SetUp() override {
        renderer = &GlContext::renderer();
        renderer->camera = &camera;
        manager.fileSystem = &files;
        gTextureManager = &manager;
    }
    void TearDown() override {
        renderer->camera = nullptr;
        gTextureManager = nullptr;
        manager.freeAll();
    }
    void draw(RenderList list) { renderer->renderFrame(list); }

    Renderer* renderer = nullptr;
    Camera camera;
    MemoryFileSystem files;
    TextureManager manager;
};
}  // namespace

// Emission and a light from the viewer's side add up on a textured mesh.
TEST_F(Scene, LitTexturedMesh) {
    LmlSpec spec;
    spec.positions = {-5, -5, -20, 5, -5, -20, 5, 5, -20, -5, 5, -20};
    spec.triangles = {0, 1, 2, 0, 2, 3};
    Bytes file = lml(spec);
    Mesh mesh;
    mesh.load(file.data(), file.size(), "quad.lml");
    for (float* colour : {mesh.material.ambient, mesh.material.diffuse, mesh.material.specular})
        colour[0] = colour[1] = colour[2] = 0.0f;
    mesh.material.diffuse[2] = 1.0f;
    mesh.material.emission[0] = 1.0f;
    files.put("white.tga", solidTga(2, 2, 255, 255, 255));
    MeshNode node;
    node.setMesh(&mesh, manager.getTexture("white.tga"));
    place(node, Vector3());
    StaticLight light;
    place(light, Vector3());
    draw({&node, &light});
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 255, 0, 255, 4));
    EXPECT_TRUE(GlContext::pixelNear(20, 20, 0, 0, 0));
    // Without the light only the emission is left.
    draw({&node});
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 255, 0, 0, 4));
}

TEST_F(Scene, BillboardAndSpriteFaceTheCameraWhereTheyAre) {
    files.put("glow.tga", solidTga(2, 2, 255, 255, 255));
    Billboard shot(1.0f, 1.0f);
    shot.bucket = RenderBucket::Additive;
    shot.texture0 = manager.getTexture("glow.tga");
    place(shot, Vector3(-5.0f, 0.0f, -20.0f));
    Sprite flash;
    flash.setFrameCount(0);
    flash.colour = flash.previousColour = Vector3(1.0f, 0.0f, 0.0f);
    place(flash, Vector3(5.0f, 0.0f, -20.0f));
    draw({&shot, &flash});
    // 5 units at 20 in front of a 45 degree camera: about 145 pixels off centre.
    EXPECT_TRUE(GlContext::pixelNear(320 - 145, 240, 255, 255, 255, 4));
    EXPECT_TRUE(GlContext::pixelNear(320 + 145, 240, 255, 0, 0, 4));
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 0, 0, 0));
}

// Two layers multiply: unit 1 reaches the quad through the multitexture coordinates.
TEST_F(Scene, BackdropModulatesItsTwoLayers) {
    files.put("far.tga", solidTga(2, 2, 200, 200, 200));
    files.put("near.tga", solidTga(2, 2, 128, 255, 0));
    ScrollingBackdrop backdrop;
    backdrop.texture0 = manager.getTexture("far.tga");
    backdrop.texture1 = manager.getTexture("near.tga");
    place(backdrop, Vector3());
    draw({&backdrop});
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 100, 200, 0, 4));
}

TEST_F(Scene, TextLabelDrawsGlyphsAndBlanksForUnknownCodes) {
    // A 16 x 8 texel font whose only lit glyph is "A" (column 1, third row from the top).
    Bytes body(16 * 8 * 3, 0);
    const int texel = (7 - 2) * 16 + 1;
    body[texel * 3] = body[texel * 3 + 1] = body[texel * 3 + 2] = 255;
    files.put("font.tga", tga(2, 0, 24, 16, 8, body));
    Font font;
    font.reserveLists();
    font.build("font.tga");
    TextLabel label("A");
    label.setFont(&font);
    EXPECT_EQ(font.texture, label.texture0);
    place(label, Vector3(10.0f, 10.0f, 0.0f));
    draw({&label});
    // The glyph covers x 10..11, y 9.5..10.5 of the 40 x 30 screen (16 pixels a unit).
    EXPECT_TRUE(GlContext::pixelNear(168, 160, 255, 255, 255, 4));
    EXPECT_TRUE(GlContext::pixelNear(190, 160, 0, 0, 0));

    // A control code takes a blank's place and advance: the glyph moves half a unit right.
    label.text = std::string("\x01") + "A";
    draw({&label});
    EXPECT_TRUE(GlContext::pixelNear(164, 160, 0, 0, 0));
    EXPECT_TRUE(GlContext::pixelNear(180, 160, 255, 255, 255, 4));

    label.centred = 1;
    label.text = "AAAA";
    draw({&label});
    // Centred: four glyphs advancing 0.5 start one unit left of the origin.
    EXPECT_TRUE(GlContext::pixelNear(147, 160, 255, 255, 255, 4));
    EXPECT_TRUE(GlContext::pixelNear(140, 160, 0, 0, 0));
    glDeleteLists(font.listBase, 256);
}

TEST(Screenshot, HeaderAndPixelsByteForByte) {
    GlContext::renderer();
    TempDir dir;
    const int32_t savedCounter = screenshotCounter;
    screenshotCounter = 1;
    glClearColor(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < 3; ++i) saveScreenshot();
    EXPECT_TRUE(TempDir::exists("KrailOskir0002.tga"));
    EXPECT_TRUE(TempDir::exists("KrailOskir0003.tga"));
    EXPECT_EQ(4, screenshotCounter);

    const Bytes header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x02, 0xE0, 0x01, 24, 0};
    auto expected = [&](int w, int h) {
        Bytes file = header;
        file[12] = static_cast<unsigned char>(w & 0xff);
        file[13] = static_cast<unsigned char>(w >> 8);
        for (int i = 0; i < w * h; ++i) {
            file.push_back(153);
            file.push_back(102);
            file.push_back(51);
        }
        return std::string(file.begin(), file.end());
    };
    EXPECT_TRUE(TempDir::readFile("KrailOskir0001.tga") == expected(640, 480));

    // Any width fits: rows are read packed, not padded to four bytes.
    windowWidth = 637;
    saveScreenshot();
    windowWidth = 640;
    EXPECT_TRUE(TempDir::readFile("KrailOskir0004.tga") == expected(637, 480));
    glClearColor(0, 0, 0, 0);
    screenshotCounter = savedCounter;
}

TEST(Screenshot, UnwritableFileKeepsTheCounter) {
    TempDir dir;
    const int32_t savedCounter = screenshotCounter;
    screenshotCounter = 7;
    ASSERT_EQ(0, system("mkdir KrailOskir0007.tga"));
    saveScreenshot();
    EXPECT_EQ(7, screenshotCounter);
    screenshotCounter = savedCounter;
}
