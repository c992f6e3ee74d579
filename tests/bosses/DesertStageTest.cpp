// The desert boss in its own stage of the content set, with the real managers and the real script.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "bosses/DesertBoss.h"
#include "engine/Globals.h"
#include "media/Renderer.h"
#include "support/RealStage.h"
#include "world/GameState.h"
#include "world/GroundBase.h"

namespace {

constexpr int kDesertStage = 11;

class DesertStage : public RealStage {
protected:
    void SetUp() override
    {
        DesertBoss::burnToggle = 0;
        DesertBoss::deathSoundCycle = 0;
        RealStage::SetUp();
    }

    DesertBoss* findBoss() const
    {
        for (Enemy* enemy : game->enemies)
            if (DesertBoss* boss = dynamic_cast<DesertBoss*>(enemy))
                return boss;
        return nullptr;
    }
};

} // namespace

TEST_F(DesertStage, TheScriptBringsTheBossOverSandItCanRiseFrom)
{
    game->loadLevel(GameState::kStageFiles[kDesertStage]);
    game->enter();
    ASSERT_NE(game->ground, &game->nullGround);
    EXPECT_TRUE(game->hasBackTexture);
    // The boss breaks the surface between y -15 and -5 and its spray rests at y -18.
    for (float z : {0.0f, 8.0f, 15.0f}) {
        const float h = game->ground->getHeight(20.0f, z + 2.0f);
        EXPECT_GT(h, -19.0f) << z;
        EXPECT_LT(h, -14.0f) << z;
    }

    // A ship that cannot be hurt and does not move waits for the script to reach the boss.
    DesertBoss* boss = nullptr;
    int steps = 0;
    for (; steps < 12000 && !boss; ++steps) {
        game->playerInvulnerable = 1;
        step();
        boss = findBoss();
    }
    ASSERT_NE(boss, nullptr) << "the stage script never called the boss";
    EXPECT_GT(game->stageTime, 0) << "the stage time ran out first";
    EXPECT_TRUE(game->rootsContain(&DesertBoss::sandEmitter));

    for (int i = 0; i < 260 && boss->state != DesertBoss::kAttack; ++i) {
        game->playerInvulnerable = 1;
        step();
    }
    EXPECT_EQ(boss->state, DesertBoss::kAttack);
    EXPECT_EQ(boss->body.alpha, 1.0f);
    for (int i = 0; i < 200; ++i) {
        game->playerInvulnerable = 1;
        step();
    }
    EXPECT_LE(boss->armsLeft, 3) << "no arm left the body";

    game->renderList.clear();
    for (Node* root : game->roots)
        root->collect(game->renderList);
    EXPECT_NE(std::find(game->renderList.begin(), game->renderList.end(), &boss->body), game->renderList.end());
    game->interpolateRoots(1.0f);
    renderer->renderFrame(game->renderList);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
