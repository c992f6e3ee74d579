/*
 * Draws real frames in a shared GL context and reads back pixels and GL state, and checks the
 * choices made at start-up. In the frame tests, Probe quads go into chosen buckets, Frame hands
 * them to renderFrame, and the pixel is compared with a blend worked out by hand. Frame lends its
 * camera to the shared renderer for as long as it lives. Several tests change globals such as
 * textureQuality, the extension flags or the entry points, so they put them back or look them up
 * again for the tests that follow.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "media/Camera.h"
#include "media/RenderBucket.h"
#include "media/Renderer.h"
#include "media/StaticLight.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"
#include "support/GlContext.h"
#include "support/TempDir.h"
#include "MediaFixtures.h"

namespace {
// These buckets are drawn in a 40 x 30 screen projection, the others in perspective. The answer
// must agree with the renderer's passes, or a probe's quad would miss the screen.
bool isTwoD(uint32_t bucket) { return bucket == 0 || (bucket >= 10 && bucket <= 13); }

// A flat quad of one colour that covers the whole screen in its bucket's projection.
class Probe : public RenderNode {
public:
    Probe(uint32_t b, float r, float g, float bl, float a) : colour{r, g, bl, a} { bucket = b; }
    void draw() override {
        ++draws;
        glColor4fv(colour);
        // In 3D the quad stands 20 units ahead and reaches 100 units each way, far past the edges
        // of the view.
        const float z = -20.0f, h = 100.0f;
        glBegin(GL_QUADS);
        if (isTwoD(bucket)) {
            glVertex2f(0, 0);
            glVertex2f(40, 0);
            glVertex2f(40, 30);
            glVertex2f(0, 30);
        } else {
            glVertex3f(-h, -h, z);
            glVertex3f(h, -h, z);
            glVertex3f(h, h, z);
            glVertex3f(-h, h, z);
        }
        glEnd();
        // The current colour outlives the draw, so white is put back to keep later nodes from
        // being tinted.
        glColor4f(1, 1, 1, 1);
    }
    void updateViewPosition(const Matrix4&) override { ++viewUpdates; }

    float colour[4];
    int draws = 0;
    int viewUpdates = 0;
};

// Sets up one test's view on the shared renderer. The destructor's body runs before the members
// are destroyed, so the renderer loses its pointer while the camera still exists.
struct Frame {
    Camera camera;
    Renderer& renderer = GlContext::renderer();
    Frame() { renderer.camera = &camera; }
    ~Frame() { renderer.camera = nullptr; }
    void draw(std::vector<RenderNode*> nodes) {
        RenderList list(nodes.begin(), nodes.end());
        renderer.renderFrame(list);
    }
};
}  // namespace

TEST(Renderer, InitPassesOnThisDriverAndLogsItsFindings) {
    TempDir dir;
    gLog.open("renderer.log");
    Renderer& renderer = GlContext::renderer();
    // Other tests may have chosen other settings: this one asks for the smallest mode again.
    resolutionIndex = 0;
    colorDepth = 32;
    renderer.init();
    // The log is closed before it is read, so that everything written to it is in the file.
    gLog.close();
    const std::string log = TempDir::readFile("renderer.log");
    for (const char* line : {"\nStart renderer initialisation\n\n", "Setting video mode to 640x480x32...done\n",
                             "Obtained color format : ", "Initializing OpenGL...done\nVendor   : ",
                             "Checking SGIS_generate_mipmap support...", "Checking EXT_swap_control support...",
                             "Checking ARB_render_texture support...not found\n",
                             "Complete extensions list :\n", "Video memory available : ",
                             "\nEnd renderer initialisation\n\n"})
        EXPECT_NE(std::string::npos, log.find(line)) << line;
    // A current driver reports a version above 1.3: multitexturing is native.
    EXPECT_EQ(std::string::npos, log.find("Multitexturing is not supported natively"));
    EXPECT_EQ(1, glSupport.version13);
    EXPECT_EQ(640, windowWidth);
    EXPECT_EQ(480, windowHeight);
    // Equal depth passes, so a surface drawn again at the same depth is not rejected.
    EXPECT_EQ(GLint(GL_LEQUAL), [] { GLint f; glGetIntegerv(GL_DEPTH_FUNC, &f); return f; }());
    GLint alphaFunc = 0;
    GLfloat alphaRef = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
    EXPECT_EQ(GL_GREATER, alphaFunc);
    // Fragments with an alpha of 0.1 or less are dropped; the HudAdditive case with alpha 0.05
    // further down depends on this.
    EXPECT_NEAR(0.1f, alphaRef, 1e-3f);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    // Eight is the smallest number of lights an OpenGL implementation may offer.
    EXPECT_GE(renderer.maxLights, 8);
    // The tests' driver is llvmpipe, which offers anisotropic filtering: the game leaves it off.
    ASSERT_TRUE(Renderer::isSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    EXPECT_NE(std::string::npos,
              log.find("Checking EXT_texture_filter_anisotropic support...found but not used on a software "
                       "rasterizer\n"));
    EXPECT_EQ(0, anisotropyAvailable);
    // Without anisotropic filtering the quality stops at 1, the value chooseAnisotropy also leaves
    // for a maximum it cannot use.
    EXPECT_EQ(1, maxTextureQuality);
}

TEST(Renderer, SoftwareRasterizersAreToldByTheRendererString) {
    // The name LLVM alone proves nothing: the AMD driver for a real card mentions it as well, so
    // the test has to look for the rasterizers' own names.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"GDI Generic", false},  // refused outright by checkRenderer
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Renderer::isSoftwareRasterizer(c.name), c.software) << c.name;
}

TEST(Renderer, OnlyTheWindowsSoftwareRendererIsRefused) {
    EXPECT_THROW(Renderer::checkRenderer("GDI Generic"), std::string);
    // The refusal compares the whole string exactly: a trailing space, lower case or a part of the
    // name gets through.
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "GDI Generic ", "gdi generic", "Generic", ""})
        EXPECT_NO_THROW(Renderer::checkRenderer(name)) << name;
}

// Old and broken drivers: the ARB entry points take the core slots, or the game stops.
TEST(Renderer, MultitextureFallsBackToTheArbEntryPoints) {
    // The returned renderer is not needed here, only the GL context that the entry points below
    // belong to.
    GlContext::renderer();
    TempDir dir;
    const struct {
        int version13;
        bool coreFound;
        int arb;
        const char* log;
        bool fails;
    } cases[] = {
        {1, true, 1, "", false},
        {0, true, 1, "Multitexturing is not supported natively (possible cause : old drivers).\n"
                     "Switching to ARB_multitexture...done\n", false},
        {1, false, 1, "Multitexturing is not supported natively (possible cause : bad drivers).\n"
                      "Switching to ARB_multitexture...done\n", false},
        {0, false, 0, "Multitexturing is not supported natively (possible cause : old drivers).\n"
                      "Switching to ARB_multitexture...failed\n", true},
    };
    for (const auto& c : cases) {
        // Each case begins with freshly looked-up pointers and flags, because the one before may
        // have overwritten or cleared them.
        initGLExtensions();
        ASSERT_NE(gl::multitextureArb[0], nullptr) << "the driver offers GL_ARB_multitexture";
        // Kept before slot 0 may be cleared, for the comparison at the end of the loop.
        void* const native = gl::multitextureCore[0];
        // The flags overwrite what the real driver reported, so that old drivers can be imitated
        // on a current one.
        glSupport.version13 = c.version13;
        glSupport.arbMultitexture = c.arb;
        // One missing core entry point is enough to count as a bad driver, even if the version
        // claims 1.3.
        if (!c.coreFound) gl::multitextureCore[0] = nullptr;
        gLog.open("multitexture.log");
        std::string error;
        try {
            Renderer::chooseMultitexture();
        } catch (const std::string& e) {
            error = e;
        }
        gLog.close();
        EXPECT_EQ(TempDir::readFile("multitexture.log"), c.log) << c.version13 << c.coreFound << c.arb;
        EXPECT_EQ(error, c.fails ? "Your video card does not support important features.\n"
                                   "Please update your video card drivers." : "");
        const bool switched = std::string(c.log).find("...done") != std::string::npos;
        // On a switch each slot must be taken over, not just the missing one, so that core and ARB
        // functions are not mixed. The condition skips the loop for the other cases.
        for (int i = 0; switched && i < gl::kMultitextureSlots; ++i)
            EXPECT_EQ(gl::multitextureCore[i], gl::multitextureArb[i]) << i;
        // ActiveTexture is a pointer of its own: it follows the ARB entry on a switch and
        // otherwise keeps its value, also in the failing case, where slot 0 has been cleared.
        EXPECT_EQ(reinterpret_cast<void*>(gl::ActiveTexture), switched ? gl::multitextureArb[0] : native);
    }
    // The last case left the flags and slots in a failed state, so they are looked up again for
    // later tests.
    initGLExtensions();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, AnisotropyLevelsFromTheDriversMaximum) {
    // Medium is half the maximum, 16 giving 8. At a maximum of 2 the half would be 1, which
    // filters nothing, so medium stays 2; it then equals the maximum and there is no separate
    // level 3.
    const struct {
        float maximum;
        bool usable;
        float medium;
        int32_t quality;
    } cases[] = {{16.0f, true, 8.0f, 3}, {8.0f, true, 4.0f, 3}, {4.0f, true, 2.0f, 3},
                 {2.0f, true, 2.0f, 2}, {1.0f, false, -1.0f, 1}, {0.0f, false, -1.0f, 1}};
    for (const auto& c : cases) {
        // These start values act as marks: when the maximum is unusable, both must come back
        // untouched.
        float medium = -1.0f;
        int32_t quality = 1;
        EXPECT_EQ(Renderer::chooseAnisotropy(c.maximum, medium, quality), c.usable) << c.maximum;
        EXPECT_EQ(medium, c.medium) << c.maximum;
        EXPECT_EQ(quality, c.quality) << c.maximum;
    }
}

// Each bucket over a mid-grey background: the pass's blend function decides the pixel.
TEST(Renderer, BucketsBlendAsTheirPassSays) {
    // The background is 128 and the probe's red 64. Additive gives their sum, about 191. Weighted
    // by alpha 0.5 the red adds only 32, about 159. AlphaBlend halves the background as well, 32 +
    // 64 = 96, and Premultiplied halves only the background, 64 + 64 = 128. Opaque buckets just
    // show the 64.
    struct Case {
        uint32_t bucket;
        float alpha;
        int r, g, b;
    } cases[] = {
        {RenderBucket::Unlit, 0.5f, 64, 0, 0},
        {RenderBucket::Additive, 0.5f, 191, 128, 128},         // ONE, ONE
        {RenderBucket::AlphaAdditive, 0.5f, 159, 128, 128},    // SRC_ALPHA, ONE
        {RenderBucket::CrossFade, 0.5f, 159, 128, 128},        // as 6 without textures
        {RenderBucket::AlphaBlend, 0.5f, 96, 64, 64},          // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
        {RenderBucket::Premultiplied, 0.5f, 128, 64, 64},      // ONE, ONE_MINUS_SRC_ALPHA
        {RenderBucket::HudBlend, 0.5f, 96, 64, 64},
        {RenderBucket::HudOpaque, 0.5f, 64, 0, 0},
        {RenderBucket::HudAdditive, 0.5f, 191, 128, 128},
        {RenderBucket::HudAdditive, 0.05f, 128, 128, 128},     // the alpha test drops it
        {RenderBucket::HudOverlay, 0.5f, 96, 64, 64},
    };
    for (const Case& c : cases) {
        Frame frame;
        Probe background(RenderBucket::Background, 0.5f, 0.5f, 0.5f, 1.0f);
        Probe probe(c.bucket, 0.25f, 0.0f, 0.0f, c.alpha);
        // The probe comes first in the list, so a correct blend also shows that the bucket, not
        // the list position, sets the order.
        frame.draw({&probe, &background});
        EXPECT_TRUE(GlContext::pixelNear(320, 240, c.r, c.g, c.b, 4))
            << "bucket " << c.bucket << " gave " << GlContext::pixel(320, 240)[0] << ","
            << GlContext::pixel(320, 240)[1] << "," << GlContext::pixel(320, 240)[2];
        EXPECT_EQ(1, probe.draws);
        // Buckets 5 to 9 are the ones whose nodes get updateViewPosition, once a frame. A node
        // that builds its vertices there, as the particle system does, has to be in one of them.
        const bool eyeSpace = c.bucket >= 5 && c.bucket <= 9;
        EXPECT_EQ(eyeSpace ? 1 : 0, probe.viewUpdates) << c.bucket;
    }
}

TEST(Renderer, PassOrderLetsLaterBucketsCoverEarlierOnes) {
    Frame frame;
    Probe hud(RenderBucket::HudOpaque, 0.0f, 1.0f, 0.0f, 1.0f);
    Probe world(RenderBucket::Unlit, 1.0f, 0.0f, 0.0f, 1.0f);
    Probe background(RenderBucket::Background, 0.0f, 0.0f, 1.0f, 1.0f);
    // The list runs against the pass order, so green wins only if the HUD pass really comes last.
    frame.draw({&hud, &world, &background});
    EXPECT_TRUE(GlContext::pixelNear(100, 100, 0, 255, 0));
    frame.draw({&world, &background});
    EXPECT_TRUE(GlContext::pixelNear(100, 100, 255, 0, 0));
    frame.draw({&background});
    EXPECT_TRUE(GlContext::pixelNear(100, 100, 0, 0, 255));
    // An empty list must still clear the window, or the blue of the frame before would remain.
    frame.draw({});
    EXPECT_TRUE(GlContext::pixelNear(100, 100, 0, 0, 0));
}

// A flat red quad over the right half of the window in a 3D pass, unlit whatever the pass; with
// the depth test off if asked, as the menu tunnel draws.
class RightHalf : public Probe {
public:
    RightHalf(uint32_t b, bool depthOff) : Probe(b, 1.0f, 0.0f, 0.0f, 1.0f), depthOff(depthOff) {}
    void draw() override {
        // The lit passes would shade the flat red, so lighting goes off for this quad. Its earlier
        // state is put back because other nodes of the pass rely on it.
        const GLboolean lit = glIsEnabled(GL_LIGHTING);
        glDisable(GL_LIGHTING);
        // In OpenGL a disabled depth test also stops depth writes, so this quad leaves no trace in
        // the depth buffer that a background drawn later could be tested against.
        if (depthOff) glDisable(GL_DEPTH_TEST);
        // The quad spans -100 to 100, so this shift moves its left edge to the middle of the
        // window, column 320.
        glTranslatef(100.0f, 0.0f, 0.0f);
        Probe::draw();
        if (depthOff) glEnable(GL_DEPTH_TEST);
        if (lit) glEnable(GL_LIGHTING);
    }
    bool depthOff;
};

// Drawn behind the opaque 3D buckets or before them, the background shows exactly where they
// drew nothing, also next to a drawable that ignores the depth buffer.
TEST(Renderer, TheBackgroundShowsOnlyWhereNoOpaqueDrawableIs) {
    const struct {
        uint32_t bucket;
        bool depthOff;
    } cases[] = {{RenderBucket::Lit, false}, {RenderBucket::ShadowReceiver, false}, {RenderBucket::LitPlain, false},
                 {RenderBucket::Unlit, false}, {RenderBucket::Unlit, true}};
    for (const auto& c : cases) {
        Frame frame;
        RightHalf solid(c.bucket, c.depthOff);
        Probe background(RenderBucket::Background, 0.0f, 0.0f, 1.0f, 1.0f);
        // The glow adds 64 of green on both halves: blue becomes (0, 64, 255) and red (255, 64,
        // 0). It lies at the same depth as the solid quad and is visible over it because equal
        // depth passes.
        Probe glow(RenderBucket::Additive, 0.0f, 0.25f, 0.0f, 1.0f);
        frame.draw({&solid, &glow, &background});
        EXPECT_TRUE(GlContext::pixelNear(160, 240, 0, 64, 255)) << c.bucket << " " << c.depthOff;
        EXPECT_TRUE(GlContext::pixelNear(480, 240, 255, 64, 0)) << c.bucket << " " << c.depthOff;
        EXPECT_EQ(1, background.draws);
        // A depth range is never negative, so -1 would reveal a query that wrote nothing. The full
        // range of 0 to 1 must be back after the frame, or later drawing would be squeezed into a
        // part of it.
        GLfloat range[2] = {-1.0f, -1.0f};
        glGetFloatv(GL_DEPTH_RANGE, range);
        EXPECT_EQ(range[0], 0.0f);
        EXPECT_EQ(range[1], 1.0f);
    }
}

// A bucket outside 0-15 is skipped, never used as an index.
TEST(Renderer, DrawableWithoutARealBucketIsSkipped) {
    Frame frame;
    Probe unset(RenderBucket::None, 1, 1, 1, 1);
    Probe wild(4000000000u, 1, 1, 1, 1);
    Probe background(RenderBucket::Background, 0.0f, 0.0f, 1.0f, 1.0f);
    frame.draw({&unset, &wild, &background});
    EXPECT_EQ(0, unset.draws);
    EXPECT_EQ(0, wild.draws);
    EXPECT_TRUE(GlContext::pixelNear(10, 10, 0, 0, 255));
}

TEST(Renderer, QueuesGroupByTextureAndCollectCasters) {
    Renderer renderer;
    // Made-up addresses are enough, since building the queues uses textures only as keys and does
    // not look inside them.
    Texture* a = reinterpret_cast<Texture*>(0x1000);
    Texture* b = reinterpret_cast<Texture*>(0x2000);
    Probe n1(RenderBucket::Lit, 0, 0, 0, 1), n2(RenderBucket::Lit, 0, 0, 0, 1), n3(RenderBucket::Lit, 0, 0, 0, 1);
    Probe n4(RenderBucket::Additive, 0, 0, 0, 1);
    n1.texture0 = a;
    n2.texture0 = b;
    n3.texture0 = a;
    n2.castsShadow = 1;
    n4.castsShadow = 1;
    RenderList list = {&n1, &n2, &n3, &n4};
    renderer.buildQueues(list);
    const auto& lit = renderer.bucket(RenderBucket::Lit);
    ASSERT_EQ(3u, lit.size());
    // The two nodes of texture a stand together, in list order.
    int firstA = lit[0].texture == a ? 0 : 1;
    // Which texture's group comes first is left open. If b leads, it takes one entry and the two
    // nodes of a stand at 1 and 2.
    EXPECT_EQ(&n1, lit[firstA].node);
    EXPECT_EQ(&n3, lit[firstA + 1].node);
    EXPECT_EQ(1u, renderer.bucket(RenderBucket::Additive).size());
    // Casters are gathered from the lit and the additive bucket alike, in list order.
    EXPECT_EQ((std::vector<RenderNode*>{&n2, &n4}), renderer.shadowCasters);
    // A build starts from empty lists; otherwise pointers from the last frame would stay behind,
    // perhaps to nodes that no longer exist.
    renderer.buildQueues(RenderList{});
    EXPECT_TRUE(renderer.bucket(RenderBucket::Lit).empty());
    EXPECT_TRUE(renderer.shadowCasters.empty());
}

TEST(Renderer, LightsAreSwitchedOnlyWhenTheCountChanges) {
    Frame frame;
    StaticLight first, second;
    frame.draw({&first, &second});
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    // With one light left, the second unit has to be switched off, or the old light would go on
    // shining in this frame.
    frame.draw({&first});
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    frame.draw({});
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

// The light model of the lit pass follows the texture quality; it ends single-colour.
TEST(Renderer, LitPassLightModelFollowsTextureQuality) {
    // Reads the GL state from inside the draw, because the pass changes it again before
    // renderFrame returns.
    struct Seen : Probe {
        using Probe::Probe;
        void draw() override {
            glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &colourControl);
            glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
            lighting = glIsEnabled(GL_LIGHTING);
        }
        GLint colourControl = 0, localViewer = 0;
        GLboolean lighting = 0;
    };
    const int32_t saved = textureQuality;
    for (int quality : {0, 1}) {
        textureQuality = quality;
        Frame frame;
        Seen seen(RenderBucket::Lit, 1, 1, 1, 1);
        frame.draw({&seen});
        EXPECT_TRUE(seen.lighting);
        EXPECT_EQ(quality ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR, seen.colourControl);
        EXPECT_EQ(quality ? 1 : 0, seen.localViewer);
        // Whatever the quality, the separate specular colour must not leak out of the lit pass
        // into later drawing.
        GLint after = 0;
        glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &after);
        EXPECT_EQ(GL_SINGLE_COLOR, after);
    }
    textureQuality = saved;
}

// The cross-fade bucket's colour chooses between the two units' textures; its alpha is the vertex alpha.
TEST(Renderer, CrossFadeBlendsUnitZeroIntoUnitOne) {
    MemoryFileSystem files;
    // The textures are one flat colour each, so it does not matter that Probe sets no texture
    // coordinates.
    files.put("red.tga", solidTga(2, 2, 255, 0, 0));
    files.put("blue.tga", solidTga(2, 2, 0, 0, 255));
    TextureManager textures;
    textures.fileSystem = &files;
    Frame frame;
    // The colour is the share of unit 1: red keeps 0.75, about 191, and blue gets 0.25, about 64.
    // Alpha 1 adds the mix to the black window at full strength.
    Probe fade(RenderBucket::CrossFade, 0.25f, 0.25f, 0.25f, 1.0f);
    fade.texture0 = textures.getTexture("red.tga");
    fade.texture1 = textures.getTexture("blue.tga");
    frame.draw({&fade});
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 191, 0, 64, 4))
        << GlContext::pixel(320, 240)[0] << "," << GlContext::pixel(320, 240)[2];
    // The later buckets modulate again: the same textures in the additive bucket give red x blue = black.
    Probe additive(RenderBucket::Additive, 1.0f, 1.0f, 1.0f, 1.0f);
    additive.texture0 = fade.texture0;
    additive.texture1 = fade.texture1;
    // If the cross-fade's texture setup were still active, colour 1 would select unit 1 alone and
    // the pixel would be blue.
    frame.draw({&additive});
    EXPECT_TRUE(GlContext::pixelNear(320, 240, 0, 0, 0));
}
