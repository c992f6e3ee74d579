// The stages that end with the city and space bosses, played from the real archive until the
// fight starts, then fought for a while with the real content.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/CityBoss.h"
#include "bosses/SpaceBoss.h"
#include <GL/gl.h>

#include "bosses/ShootingStar.h"
#include "engine/VfsArchive.h"
#include "media/Font.h"
#include "media/Renderer.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "world/ResizableShot.h"
#include "world/WorldFixture.h"

namespace {

class StageBossTest : public ::testing::Test, public WorldFixture {
protected:
    StageBossTest() {
        GlContext::renderer();
        archive.mount("data/krail.dat");
        gFileSystem = &archive;
        textures.fileSystem = &archive;
        meshes.fileSystem = &archive;
        gTextureManager = &textures;
        gMeshManager = &meshes;
        gPlayerShip = &ship;
        font.reserveLists();
        font.build("fontinter.tex");
        gFont = &font;
        game.renderer = &GlContext::renderer();
        ship.reset();
    }
    ~StageBossTest() override {
        game.leave();
        gTextureManager = nullptr;
        gMeshManager = nullptr;
        gPlayerShip = nullptr;
        gFont = nullptr;
    }

    // Frames as the state runs them, the ship kept out of harm's way.
    template <class Boss> Boss* playUntilBoss(const char* level, int limit) {
        game.loadLevel(level);
        game.enter();
        for (int n = 0; n < limit; ++n) {
            game.playerInvulnerable = 1;
            for (Node* root : game.roots) {
                root->storePrevious();
                root->updateWorld();
            }
            game.purgeRoots();
            game.step();
            for (Enemy* enemy : game.enemies)
                if (Boss* boss = dynamic_cast<Boss*>(enemy))
                    return boss;
        }
        return nullptr;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.playerInvulnerable = 1;
            for (Node* root : game.roots) {
                root->storePrevious();
                root->updateWorld();
            }
            game.purgeRoots();
            game.step();
        }
    }

    // One frame drawn as the state draws it; true when the boss's body was among the drawables.
    bool draw(const Node& body) {
        game.renderList.clear();
        for (Node* root : game.roots)
            root->collect(game.renderList);
        game.interpolateRoots(0.5f);
        game.renderer->renderFrame(game.renderList);
        return std::find(game.renderList.begin(), game.renderList.end(), &body) != game.renderList.end();
    }

    VfsArchive archive;
    Font font;
    TextureManager textures;
    MeshManager meshes;
};

TEST_F(StageBossTest, CityStageEndsInTheGunshipFight) {
    CityBoss* boss = playUntilBoss<CityBoss>("1_3/1_3.lvl", 20000);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->body.collidable);  // the real mesh carries hit spheres
    // Its first pattern run opens with lasers at the normal speed.
    bool laser = false;
    for (int n = 0; n < 200 && !laser; ++n) {
        frames(1);
        for (Actor* shot : game.enemyShots)
            if (auto* resizable = dynamic_cast<ResizableShot*>(shot))
                laser = laser || resizable->velocity.x == -3.0f;
    }
    EXPECT_TRUE(laser);
    EXPECT_EQ(boss->state, CityBoss::PatternRun);
    EXPECT_TRUE(draw(boss->body));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StageBossTest, SpaceStageEndsInTheFlagshipFight) {
    SpaceBoss* boss = playUntilBoss<SpaceBoss>("2_3/2_3.lvl", 20000);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->body.collidable);
    const int spawned = game.spawned;
    frames(173 + 160);
    EXPECT_EQ(boss->state, SpaceBoss::Escorts);
    EXPECT_GT(game.spawned, spawned);  // the escorts came from their real definitions
    spawnShootingStar(Vector3(0.0f, 0.0f, 0.0f));
    frames(100);  // the star has burst
    EXPECT_TRUE(draw(boss->body));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
