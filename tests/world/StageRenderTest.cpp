#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsArchive.h"
#include "media/Font.h"
#include "media/MeshManager.h"
#include "media/Renderer.h"
#include "media/Screenshot.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "platform/DisplaySettings.h"
#include "support/FakeInput.h"
#include "support/GlContext.h"
#include "support/TempDir.h"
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

        // F8 in the next step takes the screenshot of that frame: 24-bit BGR lines from the bottom up
        // after an 18-byte header.
        TempDir dir;
        const std::string name = screenshotName(screenshotCounter);
        input.keys[289] = 1;
        keyboard.update();
        keyboard.counters[289] = 0;
        game.step();
        input.keys[289] = 0;
        const std::string shot = TempDir::readFile(name);
        const int w = windowWidth;
        const int h = windowHeight;
        ASSERT_EQ(shot.size(), 18u + static_cast<std::size_t>(w) * h * 3);
        auto pixel = [&shot, w](int x, int y) {
            const std::size_t at = 18 + (static_cast<std::size_t>(y) * w + x) * 3;
            return std::array<int, 3>{static_cast<unsigned char>(shot[at + 2]), static_cast<unsigned char>(shot[at + 1]),
                                      static_cast<unsigned char>(shot[at])};
        };
        // Ground: the lower third is lit and not one flat colour.
        int lit = 0;
        int changes = 0;
        std::array<int, 3> last = pixel(0, h / 8);
        for (int x = 0; x < w; x += 4)
            for (int y = h / 8; y < h / 3; y += 4) {
                const auto p = pixel(x, y);
                if (p[0] + p[1] + p[2] > 30)
                    ++lit;
                if (std::abs(p[0] - last[0]) + std::abs(p[1] - last[1]) + std::abs(p[2] - last[2]) > 6)
                    ++changes;
                last = p;
            }
        EXPECT_GT(lit, 100) << "no ground drawn";
        EXPECT_GT(changes, 20) << "the ground shows no relief";
        // HUD: bright glyph pixels of the score and its caption at the bottom centre.
        int text = 0;
        for (int x = w * 40 / 100; x < w * 50 / 100; ++x)
            for (int y = 0; y < h * 5 / 60; ++y) {
                const auto p = pixel(x, y);
                if (p[0] > 150 && p[1] > 150 && p[2] > 150)
                    ++text;
            }
        EXPECT_GT(text, 10) << "no HUD text drawn";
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
