// Linear fog as a stage sets it: lit surfaces fade into the fog colour between its start and end
// distances, the additive effects stay clear, and a frame without the fog node has none.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "engine/Globals.h"
#include "media/Camera.h"
#include "media/FogNode.h"
#include "media/Mesh.h"
#include "media/MeshNode.h"
#include "media/Renderer.h"
#include "media/Sprite.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "MediaFixtures.h"

namespace {

// 640 x 480 behind a 45 degree camera: a unit at distance d is 579.4 / d pixels.
const float kFocal = 579.41f;

struct Placed {
    float x, distance;
    int screenX() const { return 320 + int(x / distance * kFocal); }
};

class FogDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &GlContext::renderer();
        renderer->camera = &camera;
        textures.fileSystem = &files;
        gTextureManager = &textures;
        files.put("white.tga", solidTga(2, 2, 255, 255, 255));
        // A 10 x 10 square facing the camera that shines white by its emission alone.
        LmlSpec spec;
        spec.positions = {-5, -5, 0, 5, -5, 0, 5, 5, 0, -5, 5, 0};
        spec.triangles = {0, 1, 2, 0, 2, 3};
        spec.emission[0] = spec.emission[1] = spec.emission[2] = 1.0f;
        const Bytes file = lml(spec);
        square.load(file.data(), file.size(), "square.lml");
        for (float* colour : {square.material.ambient, square.material.diffuse, square.material.specular})
            colour[0] = colour[1] = colour[2] = 0.0f;
        for (int i = 0; i < 3; ++i) {
            squares[i].setMesh(&square, textures.getTexture("white.tga"));
            place(squares[i], Vector3(kSquares[i].x, 0.0f, -kSquares[i].distance));
        }
        fog.colour[0] = fog.colour[1] = 0.0f;  // blue fog from 100 to 200
        glow.setFrameCount(0);
        glow.halfSize = 8.0f;
        place(glow, Vector3(0.0f, 40.0f, -250.0f));
    }
    void TearDown() override {
        renderer->camera = nullptr;
        gTextureManager = nullptr;
        textures.freeAll();
    }
    static void place(Node& node, const Vector3& position) {
        node.position = position;
        node.updateWorld();
        node.storePrevious();
        node.interpolate(1.0f);
    }

    // Before the fog starts, halfway through it, beyond its end.
    const Placed kSquares[3] = {{-12.5f, 50.0f}, {0.0f, 150.0f}, {25.0f, 250.0f}};
    Renderer* renderer = nullptr;
    Camera camera;
    MemoryFileSystem files;
    TextureManager textures;
    Mesh square;
    MeshNode squares[3];
    FogNode fog;
    Sprite glow;  // an additive effect as far away as the last square
};

TEST_F(FogDrawTest, LitSurfacesFadeIntoTheFogColourWithDistance) {
    RenderList list = {&squares[0], &squares[1], &squares[2], &fog, &glow};
    renderer->renderFrame(list);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(GlContext::pixelNear(kSquares[0].screenX(), 240, 255, 255, 255, 4)) << "nearer than the start";
    EXPECT_TRUE(GlContext::pixelNear(kSquares[1].screenX(), 240, 128, 128, 255, 6)) << "halfway";
    EXPECT_TRUE(GlContext::pixelNear(kSquares[2].screenX(), 240, 0, 0, 255, 4)) << "beyond the end";
    EXPECT_TRUE(GlContext::pixelNear(320, 240 + int(40.0f / 250.0f * kFocal), 255, 255, 255, 4))
        << "the additive buckets draw without fog";
    EXPECT_TRUE(GlContext::pixelNear(20, 20, 0, 0, 0)) << "the background is not fogged";
}

TEST_F(FogDrawTest, WithoutAnEnabledFogNodeTheFrameHasNoFog) {
    RenderList foggy = {&squares[0], &squares[1], &squares[2], &fog};
    renderer->renderFrame(foggy);
    ASSERT_TRUE(GlContext::pixelNear(kSquares[2].screenX(), 240, 0, 0, 255, 4));
    const struct {
        const char* what;
        bool withNode;
    } cases[] = {{"fog node switched off", true}, {"no fog node", false}};
    fog.enabled = 0;
    for (const auto& c : cases) {
        RenderList list = {&squares[0], &squares[1], &squares[2]};
        if (c.withNode)
            list.push_back(&fog);
        renderer->renderFrame(list);
        for (const Placed& p : kSquares)
            EXPECT_TRUE(GlContext::pixelNear(p.screenX(), 240, 255, 255, 255, 4)) << c.what << " at " << p.distance;
    }
}

}  // namespace
