/*
 * Plays the first stage for 200 steps without a clock or input, then renders one frozen frame with
 * shadow quality 0 and again with 2 and compares the two pictures pixel by pixel. The global
 * shadowQuality is the only thing changed between the renders, so a difference comes from the
 * shadow map. A last render at quality 0 checks that the map's texture is released. Without the
 * content archive the test is skipped.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Random.h"
#include "media/ShadowMap.h"
#include "platform/DisplaySettings.h"
#include "support/TempDir.h"

namespace {

// Rows are packed without padding: with the default pack alignment of 4, a width whose row is not
// a multiple of four bytes would write past the buffer.
std::vector<unsigned char> readFrame() {
    std::vector<unsigned char> rgb(size_t(windowWidth) * size_t(windowHeight) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

}  // namespace

// The game's own start-up, then the first stage: what flies above the ground darkens the ground
// below it once the shadow quality asks for a map, and nothing else changes.
TEST(ShadowOnStage, TheApplicationsRendererDrawsTheShadowsOfTheFirstStage) {
    // Taken before TempDir, because the link named "data" is made in the temporary folder and
    // needs an absolute target.
    char runFolder[PATH_MAX];
    ASSERT_NE(getcwd(runFolder, sizeof runFolder), nullptr);
    if (access("data/krail.dat", R_OK) != 0) GTEST_SKIP() << "no content archive in the run folder";
    TempDir dir;
    ASSERT_EQ(symlink((std::string(runFolder) + "/data").c_str(), "data"), 0);
    TempDir::writeFile("KrailOskir.cfg", "res = 0\nres_bpp = 32\nshadow_quality = 0\n");
    Random::reset();

    std::unique_ptr<Application> app(new Application());
    EXPECT_EQ(app->renderer.shadow, &app->shadowMap);
    ASSERT_EQ(app->startUp(), 0);

    Profile& profile = app->profile;
    profile.stage = 0;
    profile.difficulty = 1;
    profile.stateId = Profile::Menu;
    profile.nextStateId = Profile::Game;
    app->currentState = &app->menuState;
    app->switchState();
    ASSERT_EQ(app->currentState, &app->gameState);

    GameState& game = app->gameState;
    for (int i = 0; i < 200; ++i) {
        // Previous transforms are stored before the world update overwrites them.
        for (Node* root : game.roots) root->storePrevious();
        for (Node* root : game.roots) root->updateWorld();
        game.step();
    }
    game.renderList.clear();
    for (Node* root : game.roots) root->collect(game.renderList);
    game.interpolateRoots(1.0f);

    // The same frame twice, without and with the map.
    shadowQuality = 0;
    app->renderer.renderFrame(game.renderList);
    EXPECT_EQ(app->shadowMap.level(), 0);
    const std::vector<unsigned char> plain = readFrame();
    shadowQuality = 2;
    app->renderer.renderFrame(game.renderList);
    EXPECT_EQ(app->shadowMap.level(), 2);
    EXPECT_NE(app->shadowMap.texture(), 0u);
    EXPECT_FALSE(app->renderer.shadowCasters.empty()) << "the ship and the enemies cast shadows";
    const std::vector<unsigned char> shaded = readFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Shadowed ground keeps at most 0.6 of its light: count the pixels that lost a clear part of it.
    int darker = 0, brighter = 0;
    for (size_t i = 0; i + 2 < plain.size(); i += 3) {
        const int before = plain[i] + plain[i + 1] + plain[i + 2];
        const int after = shaded[i] + shaded[i + 1] + shaded[i + 2];
        // A pixel sum of 300 counts as darker below 240, so ground at 0.6 of its light, 180,
        // passes; sums up to 60 are too dark to judge.
        if (before > 60 && after * 10 < before * 8) ++darker;
        if (after > before + 12) ++brighter;
    }
    EXPECT_GT(darker, 200) << "no shadow on the ground";
    EXPECT_LT(brighter, 20) << "the shadow pass changed more than the shadows";

    shadowQuality = 0;
    app->renderer.renderFrame(game.renderList);
    EXPECT_EQ(app->shadowMap.texture(), 0u) << "quality 0 drops the map";
    app->quit();
}
