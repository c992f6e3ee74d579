// The stages that end with the city and space bosses, played from the real archive until the
// fight starts, then fought for a while with the real content.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "BossStage.h"
#include "bosses/CityBoss.h"
#include "bosses/ShootingStar.h"
#include "bosses/SpaceBoss.h"
#include "media/Renderer.h"
#include "world/ResizableShot.h"

namespace {

class StageBossTest : public BossStage {
protected:
    // One frame drawn as the state draws it; true when the boss's body was among the drawables.
    bool draw(const Node& body) {
        game->renderList.clear();
        for (Node* root : game->roots)
            root->collect(game->renderList);
        game->interpolateRoots(0.5f);
        game->renderer->renderFrame(game->renderList);
        return std::find(game->renderList.begin(), game->renderList.end(), &body) != game->renderList.end();
    }
};

TEST_F(StageBossTest, CityStageEndsInTheGunshipFight) {
    start("1_3/1_3.lvl");
    CityBoss* boss = playUntil<CityBoss>(20000);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->body.collidable);  // the real mesh carries hit spheres
    // Its first pattern run opens with lasers at the normal speed.
    bool laser = false;
    for (int n = 0; n < 200 && !laser; ++n) {
        frame();
        for (Actor* shot : game->enemyShots)
            if (auto* resizable = dynamic_cast<ResizableShot*>(shot))
                laser = laser || resizable->velocity.x == -3.0f;
    }
    EXPECT_TRUE(laser);
    EXPECT_EQ(boss->state, CityBoss::PatternRun);
    EXPECT_TRUE(draw(boss->body));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StageBossTest, SpaceStageEndsInTheFlagshipFight) {
    start("2_3/2_3.lvl");
    SpaceBoss* boss = playUntil<SpaceBoss>(20000);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->body.collidable);
    const int spawned = game->spawned;
    frames(173 + 160);
    EXPECT_EQ(boss->state, SpaceBoss::Escorts);
    EXPECT_GT(game->spawned, spawned);  // the escorts came from their real definitions
    spawnShootingStar(Vector3(0.0f, 0.0f, 0.0f));
    frames(100);  // the star has burst
    EXPECT_TRUE(draw(boss->body));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
