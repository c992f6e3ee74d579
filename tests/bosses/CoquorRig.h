#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bosses/BossMine.h"
#include "bosses/CoquorBeam.h"
#include "bosses/CoquorBoss.h"
#include "bosses/GunShockwave.h"
#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/VfsArchive.h"
#include "media/ExplosionPool.h"
#include "media/MeshManager.h"
#include "media/StarBoom.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "support/FakeInput.h"
#include "support/GlContext.h"
#include "world/GameState.h"

// Exact equality of two points, printed when it fails.
inline ::testing::AssertionResult Same(const Vector3& a, const Vector3& b)
{
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// A game on the real content archive with its real texture and mesh managers, the ship kept out
// of harm's way unless a test says otherwise; steps run as the frame loop runs them.
class CoquorRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        archive = std::make_unique<VfsArchive>();
        try {
            archive->mount("data/krail.dat");
        } catch (const std::string&) {
            GTEST_SKIP() << "no content archive in the run folder";
        }
        GlContext::renderer();
        Random::reset();
        savedFiles = gFileSystem;
        gFileSystem = archive.get();
        textures.fileSystem = archive.get();
        gTextureManager = &textures;
        meshes.fileSystem = archive.get();
        gMeshManager = &meshes;
        keyboard = std::make_unique<Keyboard>(&input);
        gKeyboard = keyboard.get();
        ship = std::make_unique<PlayerShip>();
        ship->profile = &profile;
        ship->reset();
        game = std::make_unique<GameState>();
        game->ship = ship.get();
        game->profile = &profile;
        game->init();
        ready = true;
        enter(1);
    }

    void TearDown() override
    {
        if (!ready)
            return;
        game->leave();
        game.reset();
        ship.reset();
        gKeyboard = nullptr;
        gMeshManager = nullptr;
        gTextureManager = nullptr;
        textures.freeAll();
        meshes.releaseAll();
        gFileSystem = savedFiles;
        gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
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

    void step()
    {
        for (Node* root : game->roots)
            root->storePrevious();
        for (Node* root : game->roots)
            root->updateWorld();
        game->step();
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

    std::unique_ptr<VfsArchive> archive;
    VirtualFileSystem* savedFiles = nullptr;
    TextureManager textures;
    MeshManager meshes;
    FakeInput input;
    std::unique_ptr<Keyboard> keyboard;
    Profile profile;
    std::unique_ptr<PlayerShip> ship;
    std::unique_ptr<GameState> game;
    bool ready = false;
};
