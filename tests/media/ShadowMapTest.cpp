/*
 * Checks the shadow map from its arithmetic up to finished pixels. The first tests call plain
 * functions with tables of cases; the later ones make the map through the shared GL renderer and
 * read back pixels, texture names and GL state. Window size, shadow quality and GL support flags
 * are globals, so tests that change these save them first and put them back at the end. A map
 * lives on the test's stack while the renderer holds its address, so it is released and unhooked
 * before the test returns.
 */
#include "media/ShadowMap.h"

#include "EffectTextures.h"
#include "engine/MeshNodeBase.h"
#include "media/Camera.h"
#include "media/Material.h"
#include "media/RenderBucket.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(ShadowMap, MapSizesByLevel)
{
    // Both outputs start at -1, so for levels 4 and -1 the expected -1 means that no size was
    // handed out. Level 0 does write a size, which is 0.
    const struct {
        int level, size;
    } cases[] = {{0, 0}, {1, 128}, {2, 256}, {3, 512}, {4, -1}, {-1, -1}};
    for (const auto& c : cases) {
        int w = -1, h = -1;
        ShadowMap::getShadowMapSize(c.level, w, h);
        EXPECT_EQ(w, c.size) << c.level;
        EXPECT_EQ(h, c.size) << c.level;
    }
}

TEST(ShadowMap, CastersDarkenWithOpacityAndFadeWithHeight)
{
    // Full darkening takes 0.4 off white. At 18.4 the alpha of 0.5 halves that, giving 1 - 0.2 =
    // 0.8. At 41.75 the height has halved it, again giving 0.8, and at 65 nothing is left of it.
    const struct {
        float height, alpha, grey;
    } cases[] = {{10.0f, 1.0f, 0.6f}, {18.4f, 0.5f, 0.8f}, {41.75f, 1.0f, 0.8f}, {65.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(ShadowMap::casterGrey(c.height, c.alpha), c.grey, 1e-6f) << c.height << " " << c.alpha;
    // The function does not clamp its result, so a caster above 65 returns more than 1. Code that
    // uses the value outside a GL colour has to allow for that.
    EXPECT_GT(ShadowMap::casterGrey(80.0f, 1.0f), 1.0f) << "OpenGL clamps it to white";
}

TEST(ShadowMap, TheWantedLevelIsLoweredToWhatFitsTheWindow)
{
    Renderer renderer;
    ShadowMap map(renderer);
    const int32_t savedW = windowWidth, savedH = windowHeight, savedQ = shadowQuality, savedF = shadowFitLevel;
    // The map must fit both window sides. Level 3 is 512 pixels, too tall for 480, so it drops to
    // level 2 with 256; in 200 x 150 only 128 fits, and in 100 x 100 nothing does. That row still
    // returns true although the level ends at 0. The last row shows that the fit level is worked
    // out even when no shadow is wanted.
    const struct {
        int32_t width, height, quality;
        bool remake;
        int32_t quality2, fit;
    } cases[] = {
        {640, 480, 3, true, 2, 2},
        {800, 600, 3, true, 3, 3},
        {200, 150, 2, true, 1, 1},
        {100, 100, 1, true, 0, 0},
        {640, 480, 0, false, 0, 2},  // level 0 is what the map already is
    };
    for (const auto& c : cases) {
        windowWidth = c.width;
        windowHeight = c.height;
        shadowQuality = c.quality;
        EXPECT_EQ(map.clampShadowLevel(), c.remake) << c.width << " " << c.quality;
        EXPECT_EQ(shadowQuality, c.quality2) << c.width << " " << c.quality;
        EXPECT_EQ(shadowFitLevel, c.fit) << c.width << " " << c.quality;
    }
    windowWidth = savedW;
    windowHeight = savedH;
    shadowQuality = savedQ;
    shadowFitLevel = savedF;
}

// A horizontal square, both faces, in the node's own frame.
void drawSquare(float half)
{
    // The eight vertices make two quads over the same square with opposite winding, so one of them
    // faces the viewer whichever side is culled. Both use the upward normal.
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(-half, 0.0f, -half);
    glVertex3f(-half, 0.0f, half);
    glVertex3f(half, 0.0f, half);
    glVertex3f(half, 0.0f, -half);
    glVertex3f(-half, 0.0f, -half);
    glVertex3f(half, 0.0f, -half);
    glVertex3f(half, 0.0f, half);
    glVertex3f(-half, 0.0f, half);
    glEnd();
}

class Square : public MeshNodeBase {
public:
    // The material pointer refers to a member of the same object, so a copied Square would still
    // point into the one it was copied from.
    explicit Square(float half) : half(half) { material = &white; }
    void draw() override { drawSquare(half); }
    float half;
    ::material white;  // emission 1: lit white whatever the lights
};

// One caster at height 10 above the ground, seen from (0, 8, 40): the ground's origin lands at
// pixel (320, 124) of the 640 x 480 window, a ground point at x = 15 at (537, 124).
TEST(ShadowMap, ACasterShadesTheGroundBelowIt)
{
    Renderer& renderer = GlContext::renderer();
    effectTextures();
    const int savedBorder = glSupport.arbTextureBorderClamp;
    const int32_t savedQuality = shadowQuality;
    ShadowMap map(renderer);
    renderer.shadow = &map;
    Camera camera;
    camera.position.set(0.0f, 8.0f, 40.0f);
    stepNode(camera);
    camera.interpolate(1.0f);
    renderer.camera = &camera;

    Square caster(3.0f);
    caster.bucket = RenderBucket::Lit;
    caster.castsShadow = 1;
    caster.position.set(0.0f, 10.0f, 0.0f);
    Square ground(40.0f);
    ground.bucket = RenderBucket::ShadowReceiver;
    for (Node* node : {static_cast<Node*>(&caster), static_cast<Node*>(&ground)}) {
        stepNode(*node);
        node->interpolate(1.0f);
    }

    // 153 is 0.6 x 255, the grey of an opaque caster at height 10. With quality 0 there is no map
    // and the ground stays white.
    const struct {
        int borderClamp;
        int32_t quality;
        int shaded;
    } cases[] = {{1, 2, 153}, {0, 2, 153}, {0, 1, 153}, {1, 0, 255}};
    for (const auto& c : cases) {
        glSupport.arbTextureBorderClamp = c.borderClamp;
        shadowQuality = c.quality;
        RenderList list;
        caster.collect(list);
        ground.collect(list);
        renderer.renderFrame(list);
        EXPECT_EQ(map.level(), c.quality);
        EXPECT_EQ(map.texture() != 0, c.quality > 0) << "level 0 drops the map";
        // The two pixels follow from a focal length of about 579 pixels. The camera is 8 up and 40
        // away, so the origin lies 579 x 8 / 40 = 116 below the centre row 240, at 124. A point at
        // x = 15 lies 15 x 579 / 40 = 217 to the right of 320, at 537, well outside the shadow of
        // a caster reaching 3 units.
        EXPECT_TRUE(GlContext::pixelNear(320, 124, c.shaded, c.shaded, c.shaded, 4))
            << c.borderClamp << " " << c.quality << ": " << GlContext::pixel(320, 124)[0];
        EXPECT_TRUE(GlContext::pixelNear(537, 124, 255, 255, 255, 4))
            << c.borderClamp << " " << c.quality << ": " << GlContext::pixel(537, 124)[0];
        // The pass leaves the frame's own state behind.
        GLint depthFunc = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        EXPECT_EQ(depthFunc, GL_LEQUAL);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], windowWidth);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        map.createShadowMap();  // made again for the next case's border mode
    }

    // The renderer is shared with other tests and outlives these locals, so its pointers to the
    // map and the camera must be cleared before both go out of scope.
    map.release();
    renderer.shadow = nullptr;
    renderer.camera = nullptr;
    glSupport.arbTextureBorderClamp = savedBorder;
    shadowQuality = savedQuality;
}

// A new resolution in the same colour depth keeps the GL context: the old map must not stay in it.
TEST(ShadowMap, ANewVideoModeDropsTheOldMap)
{
    Renderer& renderer = GlContext::renderer();
    const int32_t savedQuality = shadowQuality;
    ShadowMap map(renderer);
    renderer.shadow = &map;
    shadowQuality = 2;
    // A frame with nothing in it is enough to make the map, because the renderer does so from the
    // wanted quality and not from the casters.
    RenderList empty;
    renderer.renderFrame(empty);
    const GLuint old = map.texture();
    ASSERT_NE(old, 0u);
    ASSERT_TRUE(glIsTexture(old));

    resolutionIndex = 0;
    colorDepth = 32;
    // The renderer reaches the map through its shadow pointer here. The texture must be deleted
    // and the level set back to 0, since a map that still claimed level 2 would match the wanted
    // quality and not be made again.
    renderer.init();
    EXPECT_FALSE(glIsTexture(old)) << "the old map is left in the context";
    EXPECT_EQ(map.texture(), 0u);
    EXPECT_EQ(map.level(), 0);
    renderer.renderFrame(empty);
    EXPECT_EQ(map.level(), 2) << "the next frame makes the map again";
    EXPECT_TRUE(glIsTexture(map.texture()));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    map.release();
    renderer.shadow = nullptr;
    shadowQuality = savedQuality;
}

// The pass clears and draws only its corner of the back buffer, however large the window.
TEST(ShadowMap, ThePassTouchesOnlyItsCorner)
{
    Renderer& renderer = GlContext::renderer();
    const int32_t savedQuality = shadowQuality;
    ShadowMap map(renderer);
    // Level 1 gives a 128 pixel map, so (100, 100) lies inside the corner, (200, 100) to its right
    // and (100, 300) above it.
    shadowQuality = 1;
    map.createShadowMap();
    // The background is a colour the pass does not use: 0.2, 0.4 and 0.6 read back as 51, 102 and
    // 153.
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    map.renderShadowMap();
    EXPECT_TRUE(GlContext::pixelNear(100, 100, 255, 255, 255)) << "the map's corner is cleared white";
    EXPECT_TRUE(GlContext::pixelNear(200, 100, 51, 102, 153)) << GlContext::pixel(200, 100)[0];
    EXPECT_TRUE(GlContext::pixelNear(100, 300, 51, 102, 153)) << GlContext::pixel(100, 300)[0];
    // glClear ignores the viewport and is limited by the scissor box. If the scissor test stayed
    // on, later clears would be cut to the corner too.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    map.release();
    shadowQuality = savedQuality;
}

}  // namespace
