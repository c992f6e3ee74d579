#pragma once
#include <string>
#include <vector>

#include "bosses/AnnorArmour.h"
#include "bosses/AnnorBolt.h"
#include "bosses/AnnorBoss.h"
#include "bosses/AnnorCore.h"
#include "bosses/AnnorPlasma.h"
#include "bosses/AnnorSocket.h"
#include "bosses/AnnorTower.h"
#include "engine/Shot.h"
#include "media/ExplosionPool.h"
#include "world/BillboardShot.h"
#include "world/EnemyFixture.h"

// A player hit of a chosen strength.
class AnnorTestShot : public Shot {
public:
    explicit AnnorTestShot(int strength) { damage = strength; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

// An empty stage with the final boss's assets in the archive; the boss is spawned by the game's
// boss factory and driven by whole game steps. The ship is kept out of harm unless a test says.
class AnnorFixture : public EnemyFixture {
public:
    AnnorFixture() {
        for (const char* name : {"annor.lml", "soclor.lml", "blindor.lml", "touror.lml"})
            files.files[name] = lml(3.0f);
        for (const char* name : {"eclair.tga", "plasma.tga", "plasma_blue.tga", "tir10.tga", "tir2.tga"})
            files.files[name] = tga();
        files.files["shoots/toror.shoot"] = "size_x=0.8\nsize_y=0.8\n";
        files.files["shoots/hasard_final.shoot"] = "size_x=0.6\nsize_y=0.6\n";
    }

    // A fresh stage each time: the last one's objects are deleted first.
    AnnorBoss* spawn(int difficulty = 1) {
        if (boss)
            game.leave();
        profile.difficulty = difficulty;
        startLevel("");
        game.spawnBoss(4, false);
        boss = dynamic_cast<AnnorBoss*>(game.enemies.back());
        return boss;
    }

    // Whole game steps: the scene's root pass, then the game's own step.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            if (safe)
                game.playerInvulnerable = 1;
            frames(1);
        }
    }

    // Steps until the boss's phase is the one given; false when it never comes within the limit.
    bool runUntilPhase(int phase, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (boss->phase == phase)
                return true;
            run(1);
        }
        return boss->phase == phase;
    }

    // The boss ready to attack: the pool just below the tower band, so the core is up and the
    // sockets are open, with the first attack 40 steps away.
    void reachAttacks(int difficulty = 1) {
        spawn(difficulty);
        annorLifePool = 7999999;
        ASSERT_TRUE(runUntilPhase(4));
    }

    static void setProgress(float p) { annorLifePool = static_cast<int32_t>((1.0 - p) * AnnorBoss::kLife); }

    // Explosions started since the pool index was last read (the pool takes them in ring order).
    int explosionsSince(int& index) {
        const int now = ExplosionPool::currentIndex();
        const int count = (now - index + ExplosionPool::kSize) % ExplosionPool::kSize;
        index = now;
        return count;
    }

    template <class T> std::vector<T*> shotsOf() {
        std::vector<T*> found;
        for (Actor* actor : game.enemyShots)
            if (T* shot = dynamic_cast<T*>(actor))
                if (!shot->getNode()->dead)
                    found.push_back(shot);
        return found;
    }

    template <class T> std::vector<T*> enemiesOf() {
        std::vector<T*> found;
        for (Enemy* enemy : game.enemies)
            if (T* part = dynamic_cast<T*>(enemy))
                found.push_back(part);
        return found;
    }

    AnnorBoss* boss = nullptr;
    bool safe = true;
};
