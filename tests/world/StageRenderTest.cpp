#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/Enemy.h"
#include "engine/Globals.h"
#include "media/Renderer.h"
#include "media/Screenshot.h"
#include "platform/DisplaySettings.h"
#include "support/GlContext.h"
#include "support/RealStage.h"
#include "support/TempDir.h"
#include "world/GameState.h"

namespace {

// Stages of the content set played with the real managers in the test window.
class StageRender : public RealStage {
protected:
    // Reads a stage and plays it as the frame loop would, drawing nothing.
    void play(int stage, int steps) {
        game->loadLevel(GameState::kStageFiles[stage]);
        game->enter();
        for (int i = 0; i < steps; ++i)
            step();
    }

    void draw() {
        game->renderList.clear();
        for (Node* root : game->roots)
            root->collect(game->renderList);
        game->interpolateRoots(1.0f);
        renderer->renderFrame(game->renderList);
    }
};

TEST_F(StageRender, FirstStageShowsGroundEnemiesAndHud) {
    play(0, 300);
    EXPECT_GT(game->spawned, 0);  // its "ennemi" lines brought enemies in
    EXPECT_GT(game->stageTime, 0);
    draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // F8 in the next step takes the screenshot of that frame: 24-bit BGR lines from the bottom up
    // after an 18-byte header.
    TempDir dir;
    const std::string name = screenshotName(screenshotCounter);
    input.keys[289] = 1;
    keyboard->update();
    keyboard->counters[289] = 0;
    game->step();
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
}

TEST_F(StageRender, SpaceStageRunsItsStarfieldAndAsteroidGenerator) {
    play(3, 200);
    EXPECT_EQ(game->ground, &game->nullGround);
    int asteroids = 0;
    for (Enemy* enemy : game->enemies)
        if (!enemy->isCounted())
            ++asteroids;
    EXPECT_FALSE(game->backgroundCommands.empty());
    EXPECT_GT(asteroids, 0);
    draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
