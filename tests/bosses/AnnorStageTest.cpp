// The final stage played from the real archive until the ring arrives, then fought a little with
// the real content.
#include <gtest/gtest.h>

#include "BossStage.h"
#include "bosses/AnnorArmour.h"
#include "bosses/AnnorBoss.h"
#include "bosses/AnnorSocket.h"
#include "bosses/AnnorTower.h"
#include "media/ColorQuad.h"

namespace {

class AnnorStageTest : public BossStage {};

TEST_F(AnnorStageTest, TheFinalStageEndsInTheRingFight) {
    start(GameState::kStageFiles[GameState::kStageCount - 1]);
    EXPECT_TRUE(game->hasBackTexture) << "the ring recolours the stage's picture";
    AnnorBoss* boss = playUntil<AnnorBoss>(20000);
    ASSERT_NE(boss, nullptr);
    // The real models: the ring itself cannot be hit, its sockets and armour can.
    EXPECT_FALSE(boss->segments[0].collidable);
    EXPECT_TRUE(boss->upperSocket->node.collidable);
    EXPECT_TRUE(boss->armour->node.collidable);

    const int spawned = game->spawned;
    frames(165);
    EXPECT_EQ(boss->phase, 1);
    AnnorTower* tower = find<AnnorTower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->node.collidable);
    EXPECT_GT(game->spawned, spawned);

    // A fifth of the pool gone: the core replaces the armour and the scene reddens.
    annorLifePool = 7000000;
    for (int n = 0; n < 120 && boss->phase < 4; ++n)
        frame();
    EXPECT_EQ(boss->phase, 4);
    EXPECT_NE(boss->core, nullptr);
    EXPECT_FLOAT_EQ(game->backQuad->colour[1], 0.7f);
}

}  // namespace
