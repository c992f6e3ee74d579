#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "bosses/BossMine.h"
#include "bosses/CoquorBeam.h"
#include "bosses/CoquorBoss.h"
#include "bosses/GunShockwave.h"
#include "engine/Random.h"
#include "media/ExplosionPool.h"
#include "media/StarBoom.h"
#include "support/RealStage.h"
#include "world/GameState.h"

// Exact equality of two points, printed when it fails.
inline ::testing::AssertionResult Same(const Vector3& a, const Vector3& b)
{
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// A game on the real content archive with its real managers, the ship kept out of harm's way
// unless a test says otherwise.
class CoquorRig : public RealStage {
protected:
    void SetUp() override
    {
        RealStage::SetUp();
        if (IsSkipped())
            return;
        enter(1);
    }

    // A fresh stage at this difficulty; the ship cannot be hit.
    void enter(int difficulty)
    {
        game->leave();
        profile.difficulty = difficulty;
        game->enter();
        game->playerInvulnerable = 1;
        Random::reset();
    }

    CoquorBoss& spawn()
    {
        game->spawnBoss(2, false);
        return *static_cast<CoquorBoss*>(game->enemies.back());
    }

    bool bossAlive() const
    {
        for (Enemy* e : game->enemies)
            if (dynamic_cast<CoquorBoss*>(e))
                return true;
        return false;
    }

    // Hostile actors of a kind put into play since the last update of the list (not yet updated).
    template <class T, class Fresh> int countFresh(Fresh fresh) const
    {
        int n = 0;
        for (Actor* a : game->enemyShots)
            if (T* t = dynamic_cast<T*>(a))
                if (fresh(*t))
                    ++n;
        return n;
    }
    int freshMines() const
    {
        return countFresh<BossMine>([](BossMine& m) { return m.countdown == m.initialCountdown; });
    }
    int freshBeams() const
    {
        return countFresh<CoquorBeam>([](CoquorBeam& b) { return b.age == 0; });
    }
    template <class T> int count() const
    {
        return countFresh<T>([](T&) { return true; });
    }

    // Explosion sprites taken from the pool by the given call, oldest first.
    template <class F> std::vector<Explosion*> explosionsDuring(F f)
    {
        ExplosionPool::entry(0);
        const int before = ExplosionPool::currentIndex();
        f();
        std::vector<Explosion*> out;
        for (int i = before; i != ExplosionPool::currentIndex();) {
            i = (i + 1) % ExplosionPool::kSize;
            out.push_back(&ExplosionPool::entry(i));
        }
        return out;
    }
};
