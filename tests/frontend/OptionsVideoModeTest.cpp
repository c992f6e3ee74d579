// The options page choosing a new resolution with the real renderer: the video mode is set again
// and the menu's next frame is drawn at the new size with its textures and its font.
#include "engine/Profile.h"
#include "frontend/MenuState.h"
#include "media/Font.h"
#include "media/Renderer.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "support/GlContext.h"
#include "support/ManualClock.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/media/MediaFixtures.h"

#include <GL/gl.h>

namespace {

class OptionsVideoModeTest : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        renderer = &GlContext::renderer();
        saved = {bestResolutionIndex, resolutionIndex, colorDepth, textureQuality, shadowQuality};
        bestResolutionIndex = 1;  // the test display offers 800 x 600 too
        textureQuality = 1;
        shadowQuality = 0;

        files.put("titre.tga", solidTga(4, 4, 200, 40, 40));
        files.put("tunnel.tga", solidTga(4, 4, 0, 0, 90));
        files.put("font.tga", solidTga(16, 16, 255, 255, 255));  // every glyph a white square
        for (const char* name : {"black.tga", "cursor.tga", "button.tga"})
            files.put(name, solidTga(2, 2, 0, 0, 0));
        for (const char* frame : {"cursor.tex", "panel_down.tex", "panel_left.tex", "panel_corner.tex"})
            files.put(frame, "source=black.tga\n");
        textures.fileSystem = &files;
        gTextureManager = &textures;
        font.name = "font.tga";  // as the game's start-up builds its font
        font.reserveLists();
        font.build(font.name);
        gFont = &font;

        menu.renderer = renderer;
        menu.profile = &profile;
        profile.stateId = Profile::NoState;
        menu.setClock(&clock);
        menu.init();
        menu.enter();
    }
    void TearDown() override
    {
        // The shared window back at its first mode for the tests after this one.
        bestResolutionIndex = saved.best;
        resolutionIndex = saved.resolution;
        colorDepth = saved.depth;
        textureQuality = saved.textures;
        shadowQuality = saved.shadows;
        menu.tunnel.dropList();
        renderer->init();
        renderer->camera = nullptr;
        glDeleteLists(font.listBase, 256);
        gFont = nullptr;
        gTextureManager = nullptr;
        textures.freeAll();
        FrontendFixture::TearDown();
    }

    struct {
        uint32_t best, resolution, depth;
        int32_t textures, shadows;
    } saved{};
    Renderer* renderer = nullptr;
    MemoryFileSystem files;
    TextureManager textures;
    Font font;
    ManualClock clock;
    Profile profile;
    MenuState menu;
};

TEST_F(OptionsVideoModeTest, ANewResolutionRebuildsTexturesAndFontAndTheNextFrameIsDrawnAtItsSize)
{
    ASSERT_EQ(resolutionIndex, 0u);
    ASSERT_EQ(windowWidth, 640);
    Texture* title = textures.getTexture("titre.tga");
    menu.showOptionsPage();
    OptionsDialog& d = menu.optionsDialog;
    d.values[OptionsDialog::Resolution] = 1;
    d.values[OptionsDialog::ColourDepth] = 1;
    d.returnButton.activate();

    EXPECT_EQ(resolutionIndex, 1u);
    EXPECT_EQ(windowWidth, 800);
    EXPECT_EQ(windowHeight, 600);
    EXPECT_EQ(mouse.width, 800.0f);
    EXPECT_EQ(mouse.height, 600.0f);
    for (Texture* t : {title, textures.getTexture("tunnel.tga"), font.texture})
        EXPECT_TRUE(glIsTexture(t->name)) << "a texture without its GL name";
    EXPECT_EQ(font.texture, textures.getTexture("font.tga"));
    EXPECT_TRUE(glIsList(font.listBase + 'V')) << "the font's glyphs";
    EXPECT_EQ(menu.tunnel.displayList, 0u);

    // The next frame of the menu, at 20 pixels a unit of the 40 x 30 screen.
    clock.advanceSeconds(State::kTimeStep);
    menu.runFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_NE(menu.tunnel.displayList, 0u) << "the tunnel built its list again";
    EXPECT_TRUE(GlContext::pixelNear(400, 525, 200, 40, 40)) << "the title picture, x 5 to 35, y 22.5 to 30";
    EXPECT_TRUE(GlContext::pixelNear(770, 10, 255, 255, 255)) << "the version text, x 37 to 40, y 0 to 1";
    EXPECT_FALSE(GlContext::pixelNear(400, 10, 255, 255, 255)) << "no text below the middle of the screen";
}

}  // namespace
