/*
 * Loads each stage in turn, moves its script straight to the last message command and steps the
 * game until the stage clear panel is among the roots, then checks that the message panel is not.
 * Stages whose script does not finish with an end command, or holds no message, are left at once
 * and not counted.
 */
#include <gtest/gtest.h>

#include "media/Panel.h"
#include "support/RealStage.h"
#include "world/EndStageCommand.h"
#include "world/GameState.h"
#include "world/LevelScript.h"
#include "world/MessageCommand.h"

namespace {

class StageEnd : public RealStage {};

// Every stage that ends with endstage, played from its closing message to its STAGE CLEAR panel:
// the message has gone by then.
TEST_F(StageEnd, TheClosingMessageIsGoneWhenTheStageClearPanelAppears) {
    int played = 0;
    for (int stage = 0; stage < GameState::kStageCount; ++stage) {
        SCOPED_TRACE(GameState::kStageFiles[stage]);
        game->loadLevel(GameState::kStageFiles[stage]);
        LevelScript& script = *game->script;
        int last = -1;
        for (int i = 0; i < int(script.commands.size()); ++i)
            if (dynamic_cast<MessageCommand*>(script.commands[i]))
                last = i;
        const bool bossStage = script.commands.empty() || !dynamic_cast<EndStageCommand*>(script.commands.back());
        if (bossStage || last < 0) {
            game->leave();
            continue;
        }
        game->enter();
        script.current = last;
        // The cap of 1000 steps turns a panel that never comes into a failed assertion instead of
        // an endless loop.
        int n = 0;
        while (!game->rootsContain(game->stageClearPanel.get()) && n < 1000) {
            step();
            ++n;
        }
        ASSERT_TRUE(game->rootsContain(game->stageClearPanel.get()));
        EXPECT_FALSE(game->rootsContain(game->messagePanel.get()));
        game->leave();
        ++played;
    }
    EXPECT_EQ(played, 8) << "the stages of each world but its last";
}

}  // namespace
