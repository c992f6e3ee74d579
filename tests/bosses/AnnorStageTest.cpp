// The final stage played from the real archive until the ring arrives, then fought a little with
// the real content.
#include <gtest/gtest.h>

#include "bosses/AnnorArmour.h"
#include "bosses/AnnorBoss.h"
#include "bosses/AnnorSocket.h"
#include "bosses/AnnorTower.h"
#include "engine/VfsArchive.h"
#include "media/ColorQuad.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "world/WorldFixture.h"

namespace {

class AnnorStageTest : public ::testing::Test, public WorldFixture {
protected:
    AnnorStageTest() {
        GlContext::renderer();
        archive.mount("data/krail.dat");
        gFileSystem = &archive;
        textures.fileSystem = &archive;
        meshes.fileSystem = &archive;
        gTextureManager = &textures;
        gMeshManager = &meshes;
        gPlayerShip = &ship;
        ship.reset();
    }
    ~AnnorStageTest() override {
        game.leave();
        gTextureManager = nullptr;
        gMeshManager = nullptr;
        gPlayerShip = nullptr;
    }

    // One frame as the state runs it, the ship kept out of harm's way.
    void frame() {
        game.playerInvulnerable = 1;
        for (Node* root : game.roots) {
            root->storePrevious();
            root->updateWorld();
        }
        game.purgeRoots();
        game.step();
    }

    VfsArchive archive;
    TextureManager textures;
    MeshManager meshes;
};

TEST_F(AnnorStageTest, TheFinalStageEndsInTheRingFight) {
    game.loadLevel(GameState::kStageFiles[GameState::kStageCount - 1]);
    game.enter();
    EXPECT_TRUE(game.hasBackTexture) << "the ring recolours the stage's picture";
    AnnorBoss* boss = nullptr;
    for (int n = 0; n < 20000 && !boss; ++n) {
        frame();
        for (Enemy* enemy : game.enemies)
            if (!boss)
                boss = dynamic_cast<AnnorBoss*>(enemy);
    }
    ASSERT_NE(boss, nullptr);
    // The real models: the ring itself cannot be hit, its sockets and armour can.
    EXPECT_FALSE(boss->segments[0].collidable);
    EXPECT_TRUE(boss->upperSocket->node.collidable);
    EXPECT_TRUE(boss->armour->node.collidable);

    const int spawned = game.spawned;
    for (int n = 0; n < 165; ++n)
        frame();
    EXPECT_EQ(boss->phase, 1);
    AnnorTower* tower = nullptr;
    for (Enemy* enemy : game.enemies)
        if (!tower)
            tower = dynamic_cast<AnnorTower*>(enemy);
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->node.collidable);
    EXPECT_GT(game.spawned, spawned);

    // A fifth of the pool gone: the core replaces the armour and the scene reddens.
    annorLifePool = 7000000;
    for (int n = 0; n < 120 && boss->phase < 4; ++n)
        frame();
    EXPECT_EQ(boss->phase, 4);
    EXPECT_NE(boss->core, nullptr);
    EXPECT_FLOAT_EQ(game.backQuad->colour[1], 0.7f);
}

}  // namespace
