#pragma once
#include <string>
#include <vector>

#include "engine/Actor.h"
#include "engine/Shot.h"
#include "media/ExplosionPool.h"
#include "world/EnemyFixture.h"

// A started game with the real texture and mesh managers over the in-memory archive, holding
// what the bosses load; the ship is parked and cannot be hurt.
class BossFixture : public EnemyFixture {
public:
    BossFixture() {
        for (const char* name : {"tir2.tga", "tir9.tga", "fumee.tga", "fumee_boom.tga", "photonboom.tga",
                                 "shooting_star.tga", "hyper_cruisershockwave.tga", "mk2boom.tga"})
            files.files[name] = tga();
        files.files["krailoskir.lml"] = lml(1.0f);
        files.files["boss_ville.lml"] = lml(10.0f);
        files.files["boss_space.lml"] = lml(10.0f);
        files.files["shoots/plasmaballmedium.shoot"] = "size_x=1.3\nsize_y=1.3\n";
        files.files["shoots/laser.shoot"] = "size_x=2.5\nsize_y=0.45\nchange_size_x=0.12\n";
        files.files["shoots/bosshoming.shoot"] = "size_x=1\nsize_y=1\n";
        files.files["line.trj"] = trajectory(10, 40.0f, -10.0f);
        for (const char* name : {"ennemis/Y-Body cross down.enn", "ennemis/Y-Body front.enn"})
            files.files[name] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=100\nlife=30\n";
        ship.reset();  // again, now with the mesh manager: the ship gets its hit spheres
        startLevel("");
        ship.getNode()->position = Vector3(-20.0f, 0.0f, 0.0f);
        ship.getNode()->updateTransform();
        Random::reset();
    }

    // A shot of the chosen damage, as the player's projectiles hand to takeDamage.
    struct Hit : Shot {
        explicit Hit(int amount) { damage = amount; }
        Node* getNode() override { return &node; }
        void update() override {}
        Node node;
    };

    // Explosions spawned since the last call (the pool is a ring of 64 taken in turn).
    int newExplosions() {
        const int now = ExplosionPool::currentIndex();
        const int count = (now - lastExplosion + ExplosionPool::kSize) % ExplosionPool::kSize;
        lastExplosion = now;
        return count;
    }

    template <class T> std::vector<T*> shotsOf(size_t from = 0) {
        std::vector<T*> found;
        for (size_t i = from; i < game.enemyShots.size(); ++i)
            if (T* shot = dynamic_cast<T*>(game.enemyShots[i]))
                found.push_back(shot);
        return found;
    }

    int lastExplosion = ExplosionPool::currentIndex();
};
