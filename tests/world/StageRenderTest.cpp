#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsArchive.h"
#include "media/Font.h"
#include "media/MeshManager.h"
#include "media/Renderer.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "platform/DisplaySettings.h"
#include "support/FakeInput.h"
#include "support/GlContext.h"
#include "world/GameState.h"

namespace {

// The first stage of the content set, played for a few hundred steps and drawn once.
TEST(StageRender, FirstStageShowsGroundAndHud) {
    auto archive = std::make_unique<VfsArchive>();
    try {
        archive->mount("data/krail.dat");
    } catch (const std::string&) {
        GTEST_SKIP() << "no content archive in the run folder";
    }
    if (!archive->hasMember(GameState::kStageFiles[0]))
        GTEST_SKIP() << "the content archive has no first stage yet";

    Renderer& renderer = GlContext::renderer();
    Random::reset();
    VirtualFileSystem* savedFiles = gFileSystem;
    gFileSystem = archive.get();
    TextureManager textures;
    textures.fileSystem = archive.get();
    gTextureManager = &textures;
    MeshManager meshes;
    meshes.fileSystem = archive.get();
    gMeshManager = &meshes;
    Font font;
    font.reserveLists();
    font.build("fontinter.tex");
    gFont = &font;
    FakeInput input;
    Keyboard keyboard(&input);
    gKeyboard = &keyboard;

    {
        Profile profile;
        PlayerShip ship;
        ship.profile = &profile;
        ship.reset();
        GameState game;
        game.renderer = &renderer;
        game.ship = &ship;
        game.profile = &profile;
        game.init();
        game.loadLevel(GameState::kStageFiles[0]);
        game.enter();
        game.stageTime = 1234;  // the clock shows whatever the script says
        for (int i = 0; i < 300; ++i) {
            for (Node* root : game.roots)
                root->storePrevious();
            for (Node* root : game.roots)
                root->updateWorld();
            game.step();
        }
        game.renderList.clear();
        for (Node* root : game.roots)
            root->collect(game.renderList);
        game.interpolateRoots(1.0f);
        renderer.renderFrame(game.renderList);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // Ground fills the lower part of the picture; the HUD's score text sits at the bottom centre.
        int lit = 0;
        for (int x = 0; x < windowWidth; x += 8)
            for (int y = windowHeight / 8; y < windowHeight / 3; y += 8) {
                const auto p = GlContext::pixel(x, y);
                if (p[0] + p[1] + p[2] > 30)
                    ++lit;
            }
        EXPECT_GT(lit, 50) << "no ground drawn";
        int text = 0;
        for (int x = windowWidth * 40 / 100; x < windowWidth * 50 / 100; ++x)
            for (int y = 0; y < windowHeight * 2 / 30; ++y) {
                const auto p = GlContext::pixel(x, y);
                if (p[0] > 150 && p[1] > 150 && p[2] > 150)
                    ++text;
            }
        EXPECT_GT(text, 5) << "no HUD text drawn";
        game.leave();
    }
    gKeyboard = nullptr;
    gFont = nullptr;
    gMeshManager = nullptr;
    gTextureManager = nullptr;
    textures.freeAll();
    meshes.releaseAll();
    gFileSystem = savedFiles;
}

}  // namespace
