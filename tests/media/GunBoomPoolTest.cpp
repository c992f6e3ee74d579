/*
 * Follows muzzle flashes from the pool through growth, fading, death and reuse. The pool is a
 * static ring of 64, so the tests compare entries with one another instead of expecting a certain
 * slot. Spawn also lists the flash in the game and roots vectors, and the second test checks when
 * it does so.
 */
#include "media/GunBoomPool.h"

#include "EffectTextures.h"
#include "media/RenderBucket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(GunBoomPool, FlashGrowsFadesAndIsDrawnOnceMoreAtItsLastColour)
{
    TextureManager& textures = effectTextures();
    std::vector<Node*> game, roots;
    GunBoom* boom = GunBoomPool::spawn(Vector3(1.0f, 2.0f, 3.0f), 2.0f, 0.5f, 0.25f, "", game, roots);
    EXPECT_EQ(boom->texture0, textures.getTexture("gunboom.tga")) << "an empty name means the default flash";
    EXPECT_EQ(boom->bucket, RenderBucket::Additive);
    EXPECT_FLOAT_EQ(boom->position.x, 1.0f);
    EXPECT_FLOAT_EQ(boom->previousPosition.z, 3.0f);
    EXPECT_FLOAT_EQ(boom->previousSize[0], 2.0f);

    // The colour starts at 1 and loses 0.25 per update. Update 3 leaves 0 with the flash still
    // alive; update 4 finds that 0, goes on to -0.25 and marks it dead.
    const float colours[] = {0.75f, 0.5f, 0.25f, 0.0f, -0.25f};
    for (int update = 0; update < 5; ++update) {
        stepNode(*boom);
        EXPECT_FLOAT_EQ(boom->colour.x, colours[update]) << update;
        EXPECT_FLOAT_EQ(boom->colour.y, colours[update]);
        EXPECT_FLOAT_EQ(boom->halfWidth, 2.0f + 0.5f * (update + 1));
        EXPECT_EQ(boom->dead != 0, update == 4) << "dies once its previous colour is 0 or below";
    }

    GunBoom* named = GunBoomPool::spawn(Vector3(), 1.0f, 0.0f, 0.1f, "flash.tga", game, roots);
    EXPECT_EQ(named->texture0, textures.getTexture("flash.tga"));
}

TEST(GunBoomPool, TheRingReusesTheOldestAndNeverListsAnEntryTwice)
{
    effectTextures();
    std::vector<Node*> game, roots;
    Node unrelated;
    // An entry already in roots must survive the spawns, hence 65 roots against 64 in game.
    roots.push_back(&unrelated);
    std::vector<GunBoom*> taken;
    for (int i = 0; i < GunBoomPool::kSize; ++i)
        taken.push_back(GunBoomPool::spawn(Vector3(float(i), 0.0f, 0.0f), 1.0f, 0.0f, 0.01f, "", game, roots));
    std::vector<GunBoom*> distinct = taken;
    std::sort(distinct.begin(), distinct.end());
    // On a sorted list std::unique returns the end only if no two neighbours are equal.
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "64 different flashes";
    EXPECT_EQ(game.size(), 64u);
    EXPECT_EQ(roots.size(), 65u);

    // The 65th reuses the first while it still burns: restarted in place, listed once.
    taken[0]->colour.set(0.3f, 0.3f, 0.3f);
    // Spoils the parent as well as the colour, so the checks below show that a restart resets
    // both.
    taken[0]->parent = &unrelated;
    GunBoom* again = GunBoomPool::spawn(Vector3(-7.0f, 0.0f, 0.0f), 3.0f, 0.0f, 0.01f, "", game, roots);
    EXPECT_EQ(again, taken[0]);
    EXPECT_FLOAT_EQ(again->colour.x, 1.0f);
    EXPECT_FLOAT_EQ(again->position.x, -7.0f);
    EXPECT_EQ(again->parent, nullptr);
    EXPECT_EQ(game.size(), 64u);
    EXPECT_EQ(roots.size(), 65u);
    EXPECT_EQ(std::count(roots.begin(), roots.end(), again), 1);

    // Once purged from the lists, a taken entry is listed again.
    game.clear();
    // Emptying the lists does not move the ring: the next spawn continues with taken[1], which is
    // listed again because it is no longer found there.
    roots.clear();
    GunBoom* next = GunBoomPool::spawn(Vector3(), 1.0f, 0.0f, 0.01f, "", game, roots);
    EXPECT_EQ(next, taken[1]);
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(roots.size(), 1u);
}

}  // namespace
