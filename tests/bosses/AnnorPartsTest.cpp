/*
 * Pins down the rules of the ring boss's parts: damage to sockets, armour and core drains the
 * global annorLifePool, while a tower keeps its own hit points, aims, fires and leaves on its own
 * clock. The tower helper spawns the fight, moves the ship's world position and adds a lone tower.
 * Tests of aiming and firing then call the tower's update directly, so step counts are exact and
 * the rest of the fight stays still. Where collisions or removal of the dead matter, run steps the
 * whole game instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AnnorFixture.h"
#include "player/Projectile.h"

namespace {

class AnnorPartsTest : public ::testing::Test, public AnnorFixture {
protected:
    // A tower on its own, updated directly, with the ship held where the test puts it.
    AnnorTower* tower(const Vector3& at, const Vector3& shipAt, int difficulty = 1) {
        // The fight is spawned before the ship is placed, and worldPosition is written directly
        // because a direct update of the tower runs no world pass for the ship.
        spawn(difficulty);
        ship.getNode()->worldPosition = shipAt;
        AnnorTower* t = new AnnorTower(difficulty, at);
        game.addEnemy(t);
        return t;
    }
};

// Four hits of 1234 take 4936 from the pool while each part's own hitPoints stay put. A part
// returns false even then, so no hit on it reports a kill or pays points and cash.
TEST_F(AnnorPartsTest, SocketsArmourAndCoreTakeHitsFromTheSharedPoolOnly) {
    spawn();
    AnnorCore core(1);
    Enemy* parts[] = {boss->upperSocket, boss->lowerSocket, boss->armour, &core};
    int32_t pool = annorLifePool;
    for (Enemy* part : parts) {
        const int32_t hp = part->hitPoints;
        AnnorTestShot shot(1234);
        EXPECT_FALSE(part->takeDamage(shot));
        pool -= 1234;
        EXPECT_EQ(annorLifePool, pool);
        EXPECT_EQ(part->hitPoints, hp);
        EXPECT_EQ(part->getPoints(), 0);
        EXPECT_EQ(part->getCash(), 0);
    }
    annorLifePool = -5;
    AnnorTestShot shot(10);
    EXPECT_FALSE(boss->armour->takeDamage(shot));
    EXPECT_EQ(annorLifePool, -15) << "the pool goes on falling below 0";
    EXPECT_FALSE(boss->takeDamage(shot));
    EXPECT_EQ(annorLifePool, -15) << "the ring itself takes nothing";
}

// A player shot of a chosen strength, a sphere of radius 1, that stays in play on a hit.
class HeavyShot : public Projectile {
public:
    // The node keeps a pointer to this object's own sphere list, so the shot must stay alive and
    // in place while the game holds it.
    explicit HeavyShot(int strength, const Vector3& at) {
        damage = strength;
        CollisionSphere sphere;
        sphere.radius = 1.0f;
        spheres.push_back(sphere);
        node.collisionSpheres = &spheres;
        node.collidable = 1;
        node.position = at;
    }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
    std::vector<CollisionSphere> spheres;
};

TEST_F(AnnorPartsTest, ATowerDestroyedByThePlayerCountsOneKillForNothingAndExplodes) {
    AnnorTower* t = tower(Vector3(0, -28, 0), Vector3(-25, 0, 0));
    // One short of the tower's 80000 hit points, so the first step leaves exactly 1 and the second
    // hit of 1 must kill.
    HeavyShot shot(79999, t->node.position);
    const int killed = game.killed;
    game.addPlayerShot(&shot);
    run(1);
    EXPECT_EQ(t->hitPoints, 1);
    EXPECT_EQ(game.killed, killed);
    int explosions = ExplosionPool::currentIndex();
    shot.damage = 1;
    shot.node.position = t->node.position;
    const int score = ship.score;
    run(1);
    EXPECT_EQ(game.killed, killed + 1);
    EXPECT_EQ(ship.score, score);
    EXPECT_EQ(explosionsSince(explosions), 1);
    EXPECT_EQ(ExplosionPool::entry(ExplosionPool::currentIndex()).halfSize, 7.0f);
    EXPECT_TRUE(enemiesOf<AnnorTower>().empty());
    // The shot is a local of this test, so the game's list must let go of its pointer before it
    // goes out of scope.
    game.playerShots.clear();
}

// Ten steps of 0.015 radians make 0.15, far short of the quarter turn of about 1.57, so each step
// must turn by the full limit.
TEST_F(AnnorPartsTest, ATowerTurnsItsBarrelTowardsTheShipAtMostFifteenThousandthsAStep) {
    // Straight above: a quarter turn away from the barrel, which faces left.
    AnnorTower* t = tower(Vector3(0, -28, 0), Vector3(0, 20, 0));
    Vector3 before = -t->node.rotation.col0;
    for (int i = 0; i < 10; ++i) {
        t->update();
        const Vector3 forward = -t->node.rotation.col0;
        // Rounding can lift the dot product of two unit vectors just above 1, where acos gives
        // NaN; fmin caps it.
        EXPECT_NEAR(std::acos(std::fmin(1.0f, forward.dot(before))), 0.015f, 2e-4f) << "step " << i;
        EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
        before = forward;
    }
    // Turned towards the ship: up and to the right of left.
    EXPECT_GT(before.y, 0.0f);
}

// With the ship on the barrel's own line there is no single axis to turn about. The barrel must
// keep its direction while the 0.02 radian spin about it goes on.
TEST_F(AnnorPartsTest, ATowerAimedStraightAwayOrStraightAtTheShipStillSpinsWithoutFaultingItsFrame) {
    for (float shipX : {30.0f, -30.0f}) {
        AnnorTower* t = tower(Vector3(0, 0, 0), Vector3(shipX, 0, 0));
        const Vector3 up = t->node.rotation.col1;
        t->update();
        const Matrix3& f = t->node.rotation;
        EXPECT_FALSE(std::isnan(f.col0.x) || std::isnan(f.col1.y) || std::isnan(f.col2.z)) << shipX;
        EXPECT_NEAR(f.col0.x, 1.0f, 1e-4f) << shipX;
        EXPECT_NEAR(std::acos(std::fmin(1.0f, f.col1.dot(up))), 0.02f, 1e-3f) << "the spin, " << shipX;
        t->node.dead = 1;
        run(1);
    }
}

// The tower is level with the ship and already faces it, so the shot's direction needs no turning
// first. Steps 60 and 120 fire; counts are relative because shots from earlier rounds stay listed.
TEST_F(AnnorPartsTest, ATowerFiresEverySixtiethStepAtItsDifficultysSpeed) {
    const float speeds[] = {0.8f, 1.0f, 1.2f};
    for (int d = 0; d < 3; ++d) {
        AnnorTower* t = tower(Vector3(0, -28, 0), Vector3(-25, -28, 0), d);
        const std::size_t shots = game.enemyShots.size();
        for (int i = 0; i < 59; ++i)
            t->update();
        EXPECT_EQ(game.enemyShots.size(), shots) << d;
        t->update();
        ASSERT_EQ(game.enemyShots.size(), shots + 1) << d;
        auto* shot = dynamic_cast<BillboardShot*>(game.enemyShots.back());
        ASSERT_NE(shot, nullptr);
        EXPECT_NEAR(std::sqrt(shot->velocity.lengthSquared()), speeds[d], 1e-5f) << d;
        EXPECT_LT(shot->velocity.x, -0.95f * speeds[d]) << "along the barrel, at the ship";
        EXPECT_FLOAT_EQ(shot->billboard.halfWidth, 0.8f) << "the tower shot record";
        for (int i = 0; i < 60; ++i)
            t->update();
        EXPECT_EQ(game.enemyShots.size(), shots + 2) << d;
        t->node.dead = 1;
        run(1);
    }
}

// Step 726 leaves the tower alive and 727 marks it dead, with neither a kill counted nor an
// explosion taken from the pool.
TEST_F(AnnorPartsTest, AnUntouchedTowerLeavesSilentlyAtItsSevenHundredTwentySeventhStep) {
    for (float y : {-28.0f, 28.0f}) {
        AnnorTower* t = tower(Vector3(-6, y, 0), Vector3(-25, 0, 0));
        const int killed = game.killed;
        int explosions = ExplosionPool::currentIndex();
        for (int i = 1; i <= 726; ++i)
            t->update();
        EXPECT_EQ(t->node.dead, 0) << y;
        t->update();
        EXPECT_EQ(t->node.dead, 1) << y;
        EXPECT_EQ(game.killed, killed);
        EXPECT_EQ(explosionsSince(explosions), 0);
        run(1);
    }
}

}  // namespace
