#pragma once
#include "engine/Enemy.h"
#include "support/RealStage.h"
#include "world/GameState.h"

// A stage of the content set played frame by frame until its boss comes, the ship kept out of
// harm's way.
class BossStage : public RealStage {
protected:
    void start(const char* level)
    {
        game->loadLevel(level);
        game->enter();
    }

    // One frame's fixed step as the state runs it.
    void frame()
    {
        game->playerInvulnerable = 1;
        for (Node* root : game->roots)
            root->storePrevious();
        for (Node* root : game->roots)
            root->updateWorld();
        game->purgeRoots();
        game->step();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }

    template <class T> T* find() const
    {
        for (Enemy* enemy : game->enemies)
            if (T* found = dynamic_cast<T*>(enemy))
                return found;
        return nullptr;
    }

    // The boss once it is in play, or nullptr when it has not come within the limit of frames.
    template <class Boss> Boss* playUntil(int limit)
    {
        for (int n = 0; n < limit; ++n) {
            frame();
            if (Boss* boss = find<Boss>())
                return boss;
        }
        return nullptr;
    }
};
