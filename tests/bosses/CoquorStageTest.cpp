/*
 * Plays the stage at index 8 through its own script until it brings a CoquorBoss, then draws one
 * frame by hand to check that the boss is among the nodes rendered and that OpenGL reports no
 * error.
 */
#include <GL/gl.h>

#include "CoquorRig.h"
#include "media/Renderer.h"
#include "world/GroundBase.h"

namespace {

class CoquorStage : public CoquorRig {};

TEST_F(CoquorStage, HiveStageEndsWithTheWarshipOverItsGround)
{
    game->leave();
    game->loadLevel(GameState::kStageFiles[8]);
    game->enter();
    game->playerInvulnerable = 1;
    EXPECT_NE(game->ground, &game->nullGround);
    EXPECT_TRUE(game->hasBackTexture);

    CoquorBoss* boss = nullptr;
    int steps = 0;
    for (; steps < 6000 && !boss; ++steps) {
        step();
        for (Enemy* e : game->enemies)
            if (auto* b = dynamic_cast<CoquorBoss*>(e))
                boss = b;
    }
    ASSERT_NE(boss, nullptr) << "the stage script never reached its boss";
    // Lands inside the first pass, which runs from step 53 to step 367 of the boss's script.
    for (int i = 0; i < 300; ++i)
        step();
    EXPECT_EQ(boss->state, 1);
    EXPECT_GT(game->scrollSpeed, 0.8f) << "the first pass drives the scroll";

    game->renderList.clear();
    // The list has to be collected before the frame is drawn from it.
    for (Node* root : game->roots)
        root->collect(game->renderList);
    game->interpolateRoots(1.0f);
    renderer->renderFrame(game->renderList);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    bool bodyDrawn = false;
    for (RenderNode* node : game->renderList)
        bodyDrawn = bodyDrawn || node == &boss->body;
    EXPECT_TRUE(bodyDrawn);
}

}  // namespace
