#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Shot.h"
#include "media/Billboard.h"
#include "player/Bonus.h"
#include "player/Projectile.h"
#include "world/BillboardShot.h"
#include "world/EnemyFixture.h"
#include "world/GroundBase.h"
#include "world/SmallAsteroid.h"
#include "world/StandardEnemy.h"

namespace {

// A player shot with one sphere that records what it was paid.
class TestProjectile : public Projectile {
public:
    // The node points at this object's own sphere list, so a projectile must not be copied or
    // moved once built.
    TestProjectile(const Vector3& at, int strength, float radius = 0.5f)
    {
        damage = strength;
        CollisionSphere sphere;
        sphere.radius = radius;
        spheres.push_back(sphere);
        node.collisionSpheres = &spheres;
        node.collidable = 1;
        node.position = at;
        node.updateTransform();
    }
    Node* getNode() override { return &node; }
    void update() override {}
    void impact(int32_t points, int32_t cash) override
    {
        // The real payment runs too, so a test can check the ship's score and cash as well as the
        // recorded pair.
        Projectile::impact(points, cash);
        impacts.emplace_back(points, cash);
    }
    void hitGround() override { ++groundHits; }

    Node node;
    std::vector<CollisionSphere> spheres;
    std::vector<std::pair<int, int>> impacts;
    int groundHits = 0;
};

// Flat terrain at a chosen height that remembers where it was asked.
class FlatGround : public GroundBase {
public:
    void scroll(float) override {}
    float getHeight(float x, float z) override
    {
        askedX = x;
        askedZ = z;
        return height;
    }
    float height = 0.0f;
    float askedX = 0.0f, askedZ = 0.0f;
};

class CollisionPassTest : public ::testing::Test, public EnemyFixture {
protected:
    CollisionPassTest()
    {
        files.files["line.trj"] = trajectory(10, 40.0f, -10.0f);
        // With invulnerability off and the timer at -1 the ship can be hit; tests switch either
        // one to see it spared.
        game.playerInvulnerable = 0;
        game.stageClearTimer = -1;
        CollisionSphere hull;
        hull.radius = 1.0f;
        shipSpheres.push_back(hull);
        Node* shipNode = ship.getNode();
        shipNode->collisionSpheres = &shipSpheres;
        shipNode->collisionIndices = nullptr;
        shipNode->collidable = 1;
        shipNode->position = Vector3(-25, 0, 0);
        shipNode->updateTransform();
        ship.score = 0;
        ship.cash = 0;
    }
    ~CollisionPassTest()
    {
        game.playerShots.clear(); // the test owns its projectiles
        // A ground that was local to a test body is gone by now, so the game must not keep a
        // pointer to it.
        game.ground = &game.nullGround;
    }

    // Each call writes a definition file under a new name, so enemies in one test can differ. The
    // lines in extra come after the defaults, and a repeated key replaces the earlier value:
    // life=30 gives 30 hit points, not 10.
    StandardEnemy* enemyAt(const Vector3& at, const std::string& extra = "")
    {
        const std::string name = "c" + std::to_string(++spawns) + ".enn";
        files.files[name] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=100\nlife=10\npoints=150\ncash=20\n" + extra;
        auto* enemy = static_cast<StandardEnemy*>(game.spawnEnemy(Vector3(), name, false));
        enemy->model.position = at;
        enemy->model.updateTransform();
        return enemy;
    }

    // The game gets a raw pointer while projectiles keeps ownership, so the returned pointer stays
    // valid after playerShots is cleared.
    TestProjectile* fire(const Vector3& at, int strength)
    {
        projectiles.push_back(std::make_unique<TestProjectile>(at, strength));
        game.playerShots.push_back(projectiles.back().get());
        return projectiles.back().get();
    }

    // Queues a bonus for a later kill to drop. A test that takes it out of the queue again has to
    // delete it.
    Bonus* pending(int kind)
    {
        Bonus* bonus = new Bonus(kind);
        game.pendingBonuses.push_back(bonus);
        return bonus;
    }

    std::vector<CollisionSphere> shipSpheres;
    std::vector<std::unique_ptr<TestProjectile>> projectiles;
    int spawns = 0;
};

// The enemy has 10 hit points and either shot deals 10, so the first in the list kills and the
// second finds nothing to hit.
TEST_F(CollisionPassTest, KillIsCountedAndPaidOnceThroughTheKillingShot)
{
    StandardEnemy* enemy = enemyAt(Vector3(0, 0, 0));
    TestProjectile* first = fire(Vector3(0, 0, 0), 10);
    TestProjectile* second = fire(Vector3(0.2f, 0, 0), 10);
    game.checkCollisions();
    EXPECT_EQ(game.killed, 1);
    EXPECT_EQ(first->impacts, (std::vector<std::pair<int, int>>{{150, 20}}));
    EXPECT_TRUE(second->impacts.empty()); // the wreck is no longer collidable
    EXPECT_EQ(ship.score, 150);
    EXPECT_EQ(ship.cash, 20);
    EXPECT_FALSE(game.rootsContain(enemy->getNode())); // the root pass ran
}

// With this death type the wreck goes on colliding, so the second shot does get an impact, but one
// worth 0 points and 0 cash, and the kill count stays at 1.
TEST_F(CollisionPassTest, CrashingWreckAnswersLaterShotsWithoutPay)
{
    enemyAt(Vector3(0, 0, 0), "death_type=fall_slow\n");
    TestProjectile* first = fire(Vector3(0, 0, 0), 10);
    TestProjectile* second = fire(Vector3(0.2f, 0, 0), 10);
    game.checkCollisions();
    EXPECT_EQ(game.killed, 1);
    EXPECT_EQ(first->impacts, (std::vector<std::pair<int, int>>{{150, 20}}));
    EXPECT_EQ(second->impacts, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// The shot lies between two overlapping enemies. Each drops from 30 to 20, and the shot gets one
// unpaid impact for each, as neither dies.
TEST_F(CollisionPassTest, OneShotHurtsEveryEnemyItTouches)
{
    StandardEnemy* a = enemyAt(Vector3(0, 0, 0), "life=30\n");
    StandardEnemy* b = enemyAt(Vector3(0.5f, 0, 0), "life=30\n");
    TestProjectile* shot = fire(Vector3(0.25f, 0, 0), 10);
    game.checkCollisions();
    EXPECT_EQ(a->hitPoints, 20);
    EXPECT_EQ(b->hitPoints, 20);
    EXPECT_EQ(shot->impacts, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

// The rock enters through addEnemy, and neither the spawned nor the killed count moves, though the
// shot is paid 100 points.
TEST_F(CollisionPassTest, AsteroidsPayButNeverCount)
{
    SmallAsteroid* rock = new SmallAsteroid(1.0f);
    game.addEnemy(rock);
    rock->model.position = Vector3(0, 0, 0);
    rock->model.updateTransform();
    TestProjectile* shot = fire(Vector3(0, 0, 0), 20000);
    game.checkCollisions();
    EXPECT_EQ(game.killed, 0);
    EXPECT_EQ(game.spawned, 0);
    EXPECT_EQ(shot->impacts, (std::vector<std::pair<int, int>>{{100, 0}}));
}

// From the queue 0, 1, 2 the first kill drops 0 and moves 2 into its place, leaving 2, 1. The next
// drops 2 and the last 1, hence the order 0, 2, 1.
TEST_F(CollisionPassTest, QueuedBonusesDropByTakingTheFirstAndMovingTheLast)
{
    pending(0);
    pending(1);
    pending(2);
    std::vector<int> dropped;
    for (int kill = 0; kill < 3; ++kill) {
        enemyAt(Vector3(0, 3.0f * kill, 0));
        fire(Vector3(0, 3.0f * kill, 0), 10);
        game.checkCollisions();
        dropped.push_back(game.bonuses.back()->kind);
    }
    EXPECT_EQ(dropped, (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(game.pendingBonuses.empty());
    const Node* node = game.bonuses.back()->getNode();
    // The third kill was at 3 * 2 = 6. Present and previous position must agree, so the bonus
    // starts without a jump.
    EXPECT_FLOAT_EQ(node->position.y, 6.0f);
    EXPECT_FLOAT_EQ(node->previousPosition.y, 6.0f);
    EXPECT_TRUE(game.rootsContain(node));
}

TEST_F(CollisionPassTest, BonusDropsOnlyInsideTheZone)
{
    struct Case { float x, y; bool drops; };
    // The borders belong to the zone: x -5 and y -13.6 and 22 still drop, while a little beyond
    // them the bonus stays queued.
    const Case cases[] = {{-5.0f, 0, true}, {-5.01f, 0, false}, {0, -13.6f, true}, {0, -13.7f, false},
                          {0, 22.0f, true}, {0, 22.1f, false}, {29.0f, 10.0f, true}};
    for (const Case& c : cases) {
        // Each case starts with one bonus waiting; a kept one is taken out again.
        game.pendingBonuses.clear();
        Bonus* bonus = pending(5);
        // Bonuses dropped by earlier cases stay in the list, so only the growth is compared.
        const size_t before = game.bonuses.size();
        enemyAt(Vector3(c.x, c.y, 0));
        fire(Vector3(c.x, c.y, 0), 40); // kills off screen too
        game.checkCollisions();
        EXPECT_EQ(game.bonuses.size(), before + (c.drops ? 1 : 0)) << c.x << "," << c.y;
        EXPECT_EQ(game.pendingBonuses.size(), c.drops ? 0u : 1u) << c.x << "," << c.y;
        // The queue still holds this pointer; the clear at the start of the next case, or after
        // the loop, removes it before another pass runs.
        if (!c.drops)
            delete bonus;
        // An old shot must not hit the enemy of a later case.
        game.playerShots.clear();
    }
    game.pendingBonuses.clear();
}

// Two shots and a bonus overlap the ship. While the stage-clear timer runs, the shots neither cost
// a life nor die, yet the bonus is taken; with the timer back at -1 the same shots count.
TEST_F(CollisionPassTest, ShipIsHitOnceAndSparedDuringTheStageClear)
{
    const ShotDefinition d = [] { ShotDefinition s; s.type = 1; s.sizeX = s.sizeY = 0.5f; return s; }();
    game.fireEnemyShot(Vector3(-25, 0, 0), Vector3(), Vector3(), d, "shot.tga");
    game.fireEnemyShot(Vector3(-25.2f, 0, 0), Vector3(), Vector3(), d, "shot.tga");
    game.stageClearTimer = 100;
    Bonus* bonus = new Bonus(2);
    game.bonuses.push_back(bonus);
    bonus->getNode()->position = Vector3(-25, 0, 0);
    bonus->getNode()->updateTransform();
    const int lives = ship.lives;
    game.checkCollisions();
    EXPECT_EQ(ship.lives, lives);
    EXPECT_EQ(game.enemyShots[0]->getNode()->dead, 0);
    EXPECT_EQ(bonus->getNode()->dead, 1); // still collected

    game.stageClearTimer = -1;
    game.checkCollisions();
    EXPECT_EQ(ship.lives, lives - 1);
    EXPECT_EQ(game.enemyShots[0]->getNode()->dead, 1);
    EXPECT_EQ(game.enemyShots[1]->getNode()->dead, 0); // the ship no longer collides after the hit
}

// The overlap is the same in both passes, so the lost life depends on the invulnerability flag
// alone. The enemy keeps its 10 hit points through both.
TEST_F(CollisionPassTest, EnemyBodyHitsTheShipButIsNotHurt)
{
    StandardEnemy* enemy = enemyAt(Vector3(-25, 0, 0));
    game.playerInvulnerable = 1;
    const int lives = ship.lives;
    game.checkCollisions();
    EXPECT_EQ(ship.lives, lives);
    game.playerInvulnerable = 0;
    game.checkCollisions();
    EXPECT_EQ(ship.lives, lives - 1);
    EXPECT_EQ(enemy->hitPoints, 10);
}

// The flat ground lies at height 0. A player shot touches it below 0.5 * 3.5 = 1.75, so 1.7 hits
// and 1.8 does not.
TEST_F(CollisionPassTest, ShotsTouchTheGroundByTheirClearance)
{
    FlatGround flat;
    game.ground = &flat;
    // Player shots: radius 0.5 times clearance 3.5 above the ground.
    TestProjectile* low = fire(Vector3(10, 1.7f, 0.5f), 1);
    TestProjectile* high = fire(Vector3(10, 1.8f, 0), 1);
    TestProjectile* ghost = fire(Vector3(10, -5, 0), 1);
    // Far below the ground, but a shot that does not collide is not tested against it.
    ghost->node.collidable = 0;
    // Enemy shots: their own radius above it.
    ShotDefinition d;
    d.type = 1;
    d.sizeX = d.sizeY = 0.5f;
    d.collision = 1;
    // With a radius of 0.5, the shot at 0.4 reaches the ground and the one at 0.6 stays clear.
    game.fireEnemyShot(Vector3(10, 0.4f, 0.5f), Vector3(), Vector3(), d, "shot.tga");
    game.fireEnemyShot(Vector3(10, 0.6f, 0), Vector3(), Vector3(), d, "shot.tga");
    for (Actor* shot : game.enemyShots)
        shot->getNode()->updateTransform();
    game.checkCollisions();
    EXPECT_EQ(low->groundHits, 1);
    EXPECT_EQ(high->groundHits, 0);
    EXPECT_EQ(ghost->groundHits, 0);
    EXPECT_EQ(game.enemyShots[0]->getNode()->dead, 1);
    EXPECT_EQ(game.enemyShots[1]->getNode()->dead, 0);
    // The ground remembers only its last query, which was for a shot at z 0: 0 + 2 = 2.
    EXPECT_FLOAT_EQ(flat.askedZ, 2.0f); // asked two units nearer than the shot

    // Without terrain even a shot at height -100 hits no ground.
    game.ground = &game.nullGround;
    TestProjectile* deep = fire(Vector3(10, -100, 0), 1);
    game.checkCollisions();
    EXPECT_EQ(deep->groundHits, 0);
}

} // namespace
