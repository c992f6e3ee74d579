/*
 * Opens the options page through the menu's own keys, changes its rows and checks what reaches the
 * global display settings when the page is left. A row's value stays in the dialog until the
 * return button, or Escape acting as that button, applies it; gamma is the exception and acts on
 * each press. The settings are globals shared with other tests, so the fixture saves them, starts
 * from known values and puts them back. The last test also counts file reads to see when textures
 * are loaded again.
 */
#include "engine/Profile.h"
#include "frontend/MenuState.h"
#include "platform/Display.h"
#include "platform/DisplaySettings.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/media/MediaFixtures.h"

#include <SDL/SDL_keysym.h>

#include <string>
#include <vector>

namespace {

// Stands in for the real display, so that no test changes the screen. It offers no video modes and
// ignores the swap interval, and a test can make it refuse gamma ramps by clearing accepts.
struct GammaDisplay : Display {
    std::vector<DisplayMode> modes() override { return {}; }
    unsigned videoMemoryKB() override { return 0; }
    bool setGammaRamp(const uint16_t*, const uint16_t*, const uint16_t*) override
    {
        ++ramps;
        return accepts;
    }
    int swapInterval() override { return 0; }
    void setSwapInterval(int) override {}
    bool accepts = true;
    int ramps = 0;
};

class OptionsPageTest : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        // Installed before setGamma(), because a change of gamma goes through the display's ramp
        // and is dropped when the ramp is refused.
        Display::setForTests(&display);
        setGamma(1.0f);
        // The values are matched to the members of saved by position, so both lists must keep the
        // same order.
        saved = {resolutionIndex, colorDepth, textureQuality, shadowQuality, maxTextureQuality, shadowFitLevel, vsyncEnabled};
        resolutionIndex = 0;
        colorDepth = 16;
        textureQuality = 1;
        shadowQuality = 2;
        maxTextureQuality = 3;
        shadowFitLevel = 3;
        menu.profile = &profile;
        profile.stateId = Profile::NoState;
        menu.init();
        menu.enter();
        // Four steps down from START GAME pass LOAD GAME, HIGH SCORES and CONTROLS and stop on
        // OPTIONS.
        for (int i = 0; i < 4; ++i)
            press(SDLK_DOWN);
        press(SDLK_RETURN);  // OPTIONS
    }
    void TearDown() override
    {
        setGamma(1.0f);
        Display::setForTests(nullptr);
        resolutionIndex = saved.resolution;
        colorDepth = saved.depth;
        textureQuality = saved.textures;
        shadowQuality = saved.shadows;
        maxTextureQuality = saved.maxTextures;
        shadowFitLevel = saved.fit;
        vsyncEnabled = saved.vsync;
        FrontendFixture::TearDown();
    }
    void step(const std::vector<int>& keys = {})
    {
        hold(keys);
        frame();
        MenuState::settleNodes(menu.roots);  // the frame loop's node updates
        menu.step();
    }
    void press(int key)
    {
        step({key});
        step();
    }

    struct {
        uint32_t resolution, depth;
        int32_t textures, shadows, maxTextures, fit;
        uint8_t vsync;
    } saved{};
    GammaDisplay display;
    Profile profile;
    MenuState menu;
};

TEST_F(OptionsPageTest, ThePageStartsFromTheSettingsWithReturnFocused)
{
    OptionsDialog& d = menu.optionsDialog;
    EXPECT_EQ(menu.focusManager.focus, &d.returnButton);
    EXPECT_EQ(menu.focusManager.escape, &d.returnButton);
    // Six rows with a less and a more button each, and the return button: 6 x 2 + 1 = 13.
    EXPECT_EQ(menu.focusManager.handlers.size(), 13u);
    EXPECT_EQ(d.position.z, 0.0f);
    EXPECT_EQ(menu.menuPanel.position.z, 10.0f);
    EXPECT_EQ(d.values[OptionsDialog::Textures], 1);
    EXPECT_EQ(d.values[OptionsDialog::Shadows], 2);
    EXPECT_EQ(d.values[OptionsDialog::Vsync], 1);  // no swap control: always on
    // The value labels get their text in the node updates, so one step has to pass before they can
    // be read.
    step();
    EXPECT_EQ(d.valueLabels[OptionsDialog::Resolution].text, "640x480");
    EXPECT_EQ(d.valueLabels[OptionsDialog::Textures].text, "MEDIUM");
    EXPECT_EQ(d.valueLabels[OptionsDialog::Gamma].text, "1.00");
    EXPECT_EQ(d.captions[OptionsDialog::Vsync].text, "VERTICAL SYNC. :");

    // Each row starts from the focus the one before it left. Up and Down stay in the less or the
    // more column, and Left and Right change between the two. The return button closes the ring:
    // Down from it leads to row 0 and Up to row 5, both in the less column.
    const struct {
        int key;
        Button* focus;
    } road[] = {{SDLK_DOWN, d.lessButton(0)}, {SDLK_RIGHT, d.moreButton(0)}, {SDLK_DOWN, d.moreButton(1)},
                {SDLK_DOWN, d.moreButton(2)}, {SDLK_LEFT, d.lessButton(2)}, {SDLK_UP, d.lessButton(1)},
                {SDLK_UP, d.lessButton(0)}, {SDLK_UP, &d.returnButton}, {SDLK_UP, d.lessButton(5)},
                {SDLK_DOWN, &d.returnButton}, {SDLK_RIGHT, &d.returnButton}};
    for (const auto& r : road) {
        press(r.key);
        EXPECT_EQ(menu.focusManager.focus, r.focus);
    }
}

TEST_F(OptionsPageTest, RowsStopOrWrapAtTheirEnds)
{
    // Resolution, textures and shadows stop at both ends, while colour depth and vertical sync
    // wrap: 1 of 1 goes to 0, and 0 goes down to 1. With a maximum of 0 the colour depth has
    // nowhere to go and stays 0.
    OptionsDialog& d = menu.optionsDialog;
    const struct {
        int row;
        int32_t start, maximum;
        bool more;
        int32_t expected;
    } cases[] = {
        {OptionsDialog::Resolution, 0, 2, false, 0}, {OptionsDialog::Resolution, 2, 2, true, 2},
        {OptionsDialog::Resolution, 1, 2, true, 2},  {OptionsDialog::ColourDepth, 0, 0, true, 0},
        {OptionsDialog::ColourDepth, 0, 0, false, 0}, {OptionsDialog::ColourDepth, 1, 1, true, 0},
        {OptionsDialog::Vsync, 1, 1, true, 0},       {OptionsDialog::Vsync, 0, 1, false, 1},
        {OptionsDialog::Textures, 3, 3, true, 3},    {OptionsDialog::Shadows, 0, 3, false, 0},
    };
    for (const auto& t : cases) {
        d.values[t.row] = t.start;
        // The two buttons of a row hold their own copy of the maximum, so both are set.
        d.less[t.row].maximum = d.more[t.row].maximum = t.maximum;
        (t.more ? d.more[t.row] : d.less[t.row]).activate();
        EXPECT_EQ(d.values[t.row], t.expected) << t.row << " from " << t.start;
    }
    d.values[OptionsDialog::Shadows] = -3;  // from a hand-edited settings file
    // The update must turn a value below the range into the first name instead of indexing with
    // it.
    d.less[OptionsDialog::Shadows].update();
    EXPECT_EQ(d.valueLabels[OptionsDialog::Shadows].text, "NONE");
}

TEST_F(OptionsPageTest, GammaActsAtOnceWithinItsRangeAndARefusedRampChangesNothing)
{
    OptionsDialog& d = menu.optionsDialog;
    d.gammaLess.activate();
    // The scale runs backwards: less brightness raises the gamma by 0.0625, and the label shows 2
    // minus the gamma. So 1.0625 reads as 0.9375, rounded to 0.94, and 0.5 reads as 1.50.
    EXPECT_FLOAT_EQ(getGamma(), 1.0625f);
    d.gammaLess.update();
    EXPECT_EQ(d.valueLabels[OptionsDialog::Gamma].text, "0.94");
    // Seven more presses reach 1.5 from 1.0625; the other five must change nothing.
    for (int i = 0; i < 12; ++i)
        d.gammaLess.activate();
    EXPECT_FLOAT_EQ(getGamma(), 1.5f);
    // The way from 1.5 to 0.5 takes sixteen presses, so the last four push against the lower end.
    for (int i = 0; i < 20; ++i)
        d.gammaMore.activate();
    EXPECT_FLOAT_EQ(getGamma(), 0.5f);
    d.gammaMore.update();
    EXPECT_EQ(d.valueLabels[OptionsDialog::Gamma].text, "1.50");
    display.accepts = false;
    // From 0.5 this press has room to move, so an unchanged gamma can only come from the refused
    // ramp.
    d.gammaLess.activate();
    EXPECT_FLOAT_EQ(getGamma(), 0.5f);
}

TEST_F(OptionsPageTest, EscapeAppliesLikeReturnWithoutANewVideoMode)
{
    OptionsDialog& d = menu.optionsDialog;
    d.values[OptionsDialog::Textures] = 3;
    d.values[OptionsDialog::Shadows] = 0;
    d.values[OptionsDialog::Vsync] = 0;
    // Escape leaves through the return button, so the changed rows are applied and not thrown
    // away.
    press(SDLK_ESCAPE);
    EXPECT_EQ(textureQuality, 3);
    EXPECT_EQ(shadowQuality, 0);
    EXPECT_EQ(vsyncEnabled, 0);
    EXPECT_EQ(resolutionIndex, 0u);
    EXPECT_EQ(d.position.z, 10.0f);
    EXPECT_EQ(menu.menuPanel.position.z, 0.0f);
    const Button* focus = dynamic_cast<const Button*>(menu.focusManager.focus);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->label.text, "OPTIONS");
}

TEST_F(OptionsPageTest, ReturnReloadsTexturesOnlyForANewQualityOrANewVideoMode)
{
    // Loading textures makes GL names, which needs a current context.
    GlContext::renderer();
    MemoryFileSystem files;
    files.put("tunnel.tga", solidTga(2, 2, 90, 90, 200));
    files.put("black.tga", solidTga(2, 2, 0, 0, 0));
    files.put("button.tga", solidTga(2, 2, 50, 50, 50));
    for (const char* frame : {"panel_down.tex", "panel_left.tex", "panel_corner.tex"})
        files.put(frame, "source=black.tga\n");
    TextureManager textures;
    textures.fileSystem = &files;
    gTextureManager = &textures;
    menu.showMainPage();  // the window frames' and the buttons' textures join the cache
    Texture* texture = textures.getTexture("tunnel.tga");
    int opens = files.opens;
    textures.reloadAll();
    // One full reload is measured here, so the cases can be checked in whole reloads however many
    // files the cache holds.
    const int readsPerReload = files.opens - opens;
    const int32_t savedWidth = windowWidth, savedHeight = windowHeight;
    // A new video mode must pass the window's size on to the mouse. 800 x 600 can't be mistaken
    // for the 1 x 1 set before each case.
    windowWidth = 800;
    windowHeight = 600;

    const struct {
        const char* what;
        int32_t resolution, depth, textures, shadows, vsync;
        int reloads;  // how often the cache is read again
    } cases[] = {
        {"nothing changed", 0, 0, 1, 2, 1, 0},
        {"shadows and vertical sync", 0, 0, 1, 0, 0, 0},
        {"texture quality", 0, 0, 3, 2, 1, 1},
        {"resolution", 1, 0, 1, 2, 1, 1},
        {"colour depth", 0, 1, 1, 3, 0, 1},
    };
    // Each case puts the settings back, opens the page, sets the rows and leaves. A new resolution
    // or colour depth counts as a new video mode, which reloads the textures, drops the tunnel's
    // display list and resizes the mouse area. A new texture quality reloads the textures only.
    OptionsDialog& d = menu.optionsDialog;
    for (const auto& t : cases) {
        // The window's Renderer::init set the cap of the tests' driver, which has no anisotropy.
        maxTextureQuality = 3;
        resolutionIndex = 0;
        colorDepth = 16;
        textureQuality = 1;
        shadowQuality = 2;
        menu.tunnel.displayList = 7;  // stands for a list built by the last draw
        mouse.width = mouse.height = 1.0f;
        menu.showOptionsPage();
        // What the last case chose is gone: the rows start from the settings.
        EXPECT_EQ(d.values[OptionsDialog::Resolution], 0) << t.what;
        EXPECT_EQ(d.values[OptionsDialog::Textures], 1) << t.what;
        EXPECT_EQ(d.values[OptionsDialog::Shadows], 2) << t.what;
        d.values[OptionsDialog::Resolution] = t.resolution;
        d.values[OptionsDialog::ColourDepth] = t.depth;
        d.values[OptionsDialog::Textures] = t.textures;
        d.values[OptionsDialog::Shadows] = t.shadows;
        d.values[OptionsDialog::Vsync] = t.vsync;
        // Counted only after the page is shown, so files opened while building it are not taken
        // for a reload.
        const int before = files.opens;
        d.returnButton.activate();

        const bool newMode = t.resolution != 0 || t.depth != 0;
        EXPECT_EQ(files.opens - before, t.reloads * readsPerReload) << t.what;
        EXPECT_EQ(resolutionIndex, uint32_t(t.resolution)) << t.what;
        // The colour depth row holds a choice, not a number of bits: 0 stands for 16 and 1 for 32.
        EXPECT_EQ(colorDepth, t.depth ? 32u : 16u) << t.what;
        EXPECT_EQ(textureQuality, t.textures) << t.what;
        EXPECT_EQ(shadowQuality, t.shadows) << t.what;
        EXPECT_EQ(vsyncEnabled, t.vsync) << t.what;
        // The pointer was fetched before the first case, so a reload must refresh the same object
        // and give it a valid name again.
        EXPECT_NE(texture->name, 0u) << t.what;
        EXPECT_EQ(menu.tunnel.displayList, newMode ? 0u : 7u) << t.what;
        EXPECT_EQ(mouse.width, newMode ? 800.0f : 1.0f) << t.what;
        EXPECT_EQ(mouse.height, newMode ? 600.0f : 1.0f) << t.what;
        EXPECT_EQ(menu.focusManager.focus, &menu.optionsButton) << t.what;
    }
    // The last case kept no list, but 7 was never created by the tunnel, so it must not be left in
    // place when the menu goes away.
    menu.tunnel.displayList = 0;
    // The manager and its file system are local to this test, so the global must let go of them
    // before they are destroyed.
    gTextureManager = nullptr;
    textures.freeAll();
    windowWidth = savedWidth;
    windowHeight = savedHeight;
}

}  // namespace
