#pragma once
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/DesertBoss.h"
#include "bosses/DesertBossArm.h"
#include "bosses/DesertBossOrb.h"
#include "media/ExplosionPool.h"
#include "world/EnemyFixture.h"

// A stage without ground or script, the ship parked and untouchable, the boss's assets in the
// archive; frames run the real fixed step (root pass, then the game's step).
class DesertFixture : public ::testing::Test, public EnemyFixture {
public:
    DesertFixture()
    {
        for (const char* name : {"impact_turret.tga", "sand.tga", "fumee.tga", "tir8.tga", "tir9.tga"})
            files.files[name] = tga();
        files.files["tir9.tex"] = "source=tir9.tga\n";
        files.files["boss_desert.lml"] = lml(12.0f);
        files.files["boss_desert_arme.lml"] = lml(1.5f);
        files.files["shoots/boss4jump.shoot"] = "size_x=0.9\nsize_y=0.9\n";
        files.files["shoots/boss4mgun.shoot"] = "size_x=0.8\nsize_y=0.5\nrotate=0.35\n";
        // The statics a fight does not reset.
        DesertBoss::burnToggle = 0;
        DesertBoss::deathSoundCycle = 0;
        startLevel("");
        game.playerInvulnerable = 1;
        ship.mode = PlayerShip::kPlay;
        placeShip(Vector3(-37.0f, 0.0f, 0.0f));
    }

    DesertBoss* spawn(int difficulty = 1)
    {
        game.difficulty = difficulty;
        game.spawnBoss(3, false);
        boss = static_cast<DesertBoss*>(game.enemies.back());
        return boss;
    }

    void placeShip(const Vector3& at)
    {
        Node* node = ship.getNode();
        node->position = at;
        node->previousPosition = at;
        node->updateTransform();
    }

    // The enemy shots and hostile actors that one frame added.
    std::vector<Actor*> frameShots()
    {
        const std::set<Actor*> before(game.enemyShots.begin(), game.enemyShots.end());
        frames(1);
        std::vector<Actor*> fresh;
        for (Actor* actor : game.enemyShots)
            if (!before.count(actor))
                fresh.push_back(actor);
        return fresh;
    }

    // The enemies one frame added.
    std::vector<Enemy*> frameEnemies()
    {
        const std::set<Enemy*> before(game.enemies.begin(), game.enemies.end());
        frames(1);
        std::vector<Enemy*> fresh;
        for (Enemy* enemy : game.enemies)
            if (!before.count(enemy))
                fresh.push_back(enemy);
        return fresh;
    }

    // Explosions spawned by one frame (fewer than the pool's 64).
    int frameExplosions()
    {
        const int before = ExplosionPool::currentIndex();
        frames(1);
        return (ExplosionPool::currentIndex() - before + ExplosionPool::kSize) % ExplosionPool::kSize;
    }

    // Runs the entry (two leaps, two dives, the swoop): the boss attacks from the next frame.
    void toAttack()
    {
        frames(174);
        ASSERT_EQ(boss->state, DesertBoss::kAttack);
    }

    bool bossAlive() const { return std::find(game.enemies.begin(), game.enemies.end(), boss) != game.enemies.end(); }

    template <class T> static std::vector<T*> only(const std::vector<Actor*>& actors)
    {
        std::vector<T*> out;
        for (Actor* actor : actors)
            if (T* t = dynamic_cast<T*>(actor))
                out.push_back(t);
        return out;
    }

    DesertBoss* boss = nullptr;
};

// A player shot of a chosen damage.
class DamageShot : public Shot {
public:
    explicit DamageShot(int amount) { damage = amount; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};
