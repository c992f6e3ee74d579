/*
 * Spawns enemies from small definition files held in memory and checks their flight, guns, damage,
 * death, bonus drop and caching. The fixture registers one straight path and one gun record that
 * the tests share; spawn() writes a fresh definition around them and hands back the enemy. A test
 * then moves the enemy with step(), or hits it with takeDamage() and, once that returns true for
 * the killing hit, calls onDestroyed() itself. Results are read from the enemy and from the game's
 * lists and counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Shot.h"
#include "player/Bonus.h"
#include "world/EnemyDefinition.h"
#include "world/EnemyFixture.h"
#include "world/ReactorEnemy.h"
#include "world/StandardEnemy.h"

namespace {

// A player hit of a chosen strength.
class TestShot : public Shot {
public:
    explicit TestShot(int strength) { damage = strength; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

class StandardEnemyTest : public ::testing::Test, public EnemyFixture {
protected:
    StandardEnemyTest()
    {
        // Ten points from x = 40 to -50: at path time t the enemy flies at x = 34 - t / 10 (plus its spawn x).
        files.files["line.trj"] = trajectory(10, 40.0f, -10.0f);
        files.files["fire.shoot"] = "delay=20\nnb_shoot=3\nshoot_delay=10\nshoot_speed=0.5\nangle=0\nshoot_fire=1\n"
                                    "vector_y=0\nvector_z=1\nsize_x=0.5\nsize_y=0.5\ncolision=disparais\n";
    }

    // The extra keys follow the base ones, and a key repeated there replaces the base value:
    // life=1 in the crash test lets a shot of strength 1 kill. The default x of -20 starts the
    // enemy at 34 - 20 = 14, inside the range where guns fire and hits do full damage.
    StandardEnemy* spawn(const std::string& extra, const Vector3& at = Vector3(-20, 0, 0))
    {
        // A new name each time: the definition cache never answers for an earlier variant.
        const std::string name = "e" + std::to_string(++spawns) + ".enn";
        files.files[name] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=1000\nlife=30\npoints=150\ncash=20\n" + extra;
        return static_cast<StandardEnemy*>(game.spawnEnemy(at, name, false));
    }

    int spawns = 0;
};

TEST_F(StandardEnemyTest, FliesItsPathFromTheSpawnPointAndLeavesWithoutPay)
{
    // The path lasts 100 steps here, not the 1000 of spawn(), so the enemy flies ten times faster:
    // x = 34 - t, which is 24 after ten steps.
    files.files["e.enn"] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=100\nlife=30\n";
    StandardEnemy* enemy = static_cast<StandardEnemy*>(game.spawnEnemy(Vector3(0, 5, 0), "e.enn", false));
    ASSERT_NE(enemy, nullptr);
    EXPECT_NEAR(enemy->model.position.x, 34.0f, 1e-4f);
    EXPECT_NEAR(enemy->model.previousPosition.x, 34.0f, 1e-4f);
    EXPECT_EQ(game.spawned, 1);
    step(*enemy, 10);
    EXPECT_NEAR(enemy->model.position.x, 24.0f, 1e-3f);
    EXPECT_NEAR(enemy->model.position.y, 5.0f, 1e-5f);
    // End time 100 - 100 / 10 x 2.1 = 79.
    step(*enemy, 69);
    // After 10 + 69 steps the enemy stands exactly at its end time and still lives; the next step
    // takes it past the end. Leaving this way is no kill, so the kill count and the explosions
    // stay empty.
    EXPECT_EQ(enemy->model.dead, 0);
    step(*enemy);
    EXPECT_EQ(enemy->model.dead, 1);
    EXPECT_EQ(game.killed, 0);
    EXPECT_TRUE(game.explosionNodes.empty());
}

TEST_F(StandardEnemyTest, GunFiresOnItsScheduleForEachDifficulty)
{
    // The cycle is 50 steps at each difficulty: a delay of 20, then a burst of 3 x 10. Only the
    // spacing inside the burst changes: 12 steps at difficulty 0, 10 at 1 and 8 at 2. That is why
    // difficulty 2 fits in a fourth volley at step 44, before the next cycle begins at 50.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {20, 30, 40, 70, 80, 90}}, {0, {20, 32, 44, 70, 82, 94}}, {2, {20, 28, 36, 44, 70, 78, 86, 94}}};
    for (const auto& c : cases) {
        game.difficulty = c.first;
        StandardEnemy* enemy = spawn("shoot1=fire.shoot\ntexture_shoot1=shot.tga\nshoot1type=accelerate\n");
        std::vector<int> volleys;
        for (int s = 1; s <= 100; ++s) {
            const size_t before = game.enemyShots.size();
            step(*enemy);
            if (game.enemyShots.size() != before)
                volleys.push_back(s);
        }
        EXPECT_EQ(volleys, c.second) << "difficulty " << c.first;
    }
}

TEST_F(StandardEnemyTest, GunsRestOffScreen)
{
    // Spawned far right: x = 34 - t / 10 + 40 stays beyond 30 for the whole run.
    StandardEnemy* enemy = spawn("shoot1=fire.shoot\ntexture_shoot1=shot.tga\nshoot1type=accelerate\n", Vector3(40, 0, 0));
    step(*enemy, 100);
    EXPECT_TRUE(game.enemyShots.empty());
    // The counter has not moved either, so the schedule itself is held off screen, not just the
    // shots: an enemy that flies in later still has its whole delay ahead.
    EXPECT_EQ(enemy->definition.shots[0].counter, 0);
}

TEST_F(StandardEnemyTest, GunWithoutItsShotFileNeverFires)
{
    // A texture and a type alone do not make a gun; without the shoot1 key there is no schedule to
    // run.
    StandardEnemy* enemy = spawn("texture_shoot1=shot.tga\nshoot1type=accelerate\n");
    step(*enemy, 100);
    EXPECT_TRUE(game.enemyShots.empty());
}

TEST_F(StandardEnemyTest, OffScreenHitsDoAQuarterOfTheirDamage)
{
    struct Case { float x, y; int damage, lost; };
    // The quarter is a whole-number division, so 10 costs 2 and 3 costs nothing. The cases also
    // pin the edges, which are not symmetric: x = -30 and y = -22 still count as on screen, while
    // x = 30 and y = 22 are already off.
    const Case cases[] = {
        {35, 0, 10, 2}, {35, 0, 3, 0}, {0, 0, 10, 10}, {-30, 0, 3, 3}, {29.9f, 21.9f, 3, 3},
        {30, 0, 8, 2}, {0, 22, 8, 2}, {0, -22, 8, 8}, {0, -22.1f, 8, 2},
    };
    for (const Case& c : cases) {
        // A new enemy for each case starts from the full 30 hit points, so the difference below is
        // the loss from one hit.
        StandardEnemy* enemy = spawn("");
        enemy->model.position = Vector3(c.x, c.y, 0);
        TestShot shot(c.damage);
        EXPECT_FALSE(enemy->takeDamage(shot));
        EXPECT_EQ(30 - enemy->hitPoints, c.lost) << c.x << "," << c.y << " damage " << c.damage;
    }
}

TEST_F(StandardEnemyTest, SpawnTakesTheQueuedImmunityAndBonusOnce)
{
    // Both values wait in the game for the next spawn, which takes them and puts back 0 and -1,
    // where -1 means no bonus. The second enemy below must therefore get neither.
    game.nextEnemyImmunity = 40;
    game.nextEnemyBonus = 3;
    StandardEnemy* first = spawn("");
    EXPECT_EQ(first->bonusKind, 3);
    EXPECT_EQ(game.nextEnemyBonus, -1);
    EXPECT_EQ(game.nextEnemyImmunity, 0);
    TestShot shot(5);
    // One hit comes before each of the 40 steps, and each step uses up one step of immunity. The
    // hit after the loop is the first to count, at full strength because the enemy has only
    // reached x = 10: 30 - 5 = 25.
    for (int s = 0; s < 40; ++s) {
        EXPECT_FALSE(first->takeDamage(shot));
        step(*first);
    }
    EXPECT_EQ(first->hitPoints, 30);
    first->takeDamage(shot);
    EXPECT_EQ(first->hitPoints, 25);

    StandardEnemy* second = spawn("");
    EXPECT_EQ(second->bonusKind, -1);
    EXPECT_EQ(second->immunitySteps, 0);
    EXPECT_EQ(game.spawned, 2);
}

TEST_F(StandardEnemyTest, ExplodesWithItsBoomsAndRing)
{
    struct Case { std::string keys; size_t booms, delayed, rings; };
    // The first of boom_nb explosions comes at once and the others are queued with delays 1, 2, 3,
    // so boom_nb=4 gives one now and three later. The ring depends on the booms as well as on
    // wave_on: boom_nb=0 shows no ring though wave_on was not turned off.
    const Case cases[] = {
        {"", 1, 0, 1}, {"boom_nb=4\n", 1, 3, 1}, {"wave_on=0\n", 1, 0, 0}, {"boom_nb=0\n", 0, 0, 0}};
    for (const Case& c : cases) {
        game.explosionNodes.clear();
        game.gunBoomNodes.clear();
        game.delayedExplosions.clear();
        StandardEnemy* enemy = spawn(c.keys);
        TestShot shot(100);
        ASSERT_TRUE(enemy->takeDamage(shot));
        enemy->onDestroyed();
        EXPECT_EQ(enemy->model.dead, 1);
        EXPECT_EQ(enemy->model.collidable, 0);
        EXPECT_EQ(game.explosionNodes.size(), c.booms) << c.keys;
        EXPECT_EQ(game.gunBoomNodes.size(), c.rings) << c.keys;
        ASSERT_EQ(game.delayedExplosions.size(), c.delayed) << c.keys;
        for (size_t k = 0; k < c.delayed; ++k)
            EXPECT_EQ(game.delayedExplosions[k].delay, static_cast<int>(k + 1));
    }
}

TEST_F(StandardEnemyTest, CrashFallTumblesDownThenExplodes)
{
    StandardEnemy* enemy = spawn("death_type=fall_slow\nlife=1\n");
    step(*enemy, 5);
    // The motion of the last flown step, about -0.1 in x, has to be taken before the hit, because
    // the falling wreck keeps it as its starting speed.
    const Vector3 motion = enemy->model.position - enemy->model.previousPosition;
    TestShot shot(1);
    ASSERT_TRUE(enemy->takeDamage(shot));
    enemy->onDestroyed();
    EXPECT_EQ(enemy->crashing, 1);
    EXPECT_FALSE(enemy->isTargetable());
    EXPECT_NEAR(enemy->crashVelocity.x, motion.x, 1e-6f);
    EXPECT_TRUE(game.explosionNodes.empty()); // no explosion yet
    EXPECT_FALSE(enemy->takeDamage(shot));     // hit no more

    float lastY = enemy->model.position.y;
    int steps = 0;
    size_t puffs = 0;
    while (!enemy->model.dead && steps < 400) {
        const size_t before = game.explosionNodes.size();
        step(*enemy);
        ++steps;
        if (!enemy->model.dead) {
            EXPECT_LT(enemy->model.position.y, lastY);
            puffs += game.explosionNodes.size() - before;
        }
        lastY = enemy->model.position.y;
    }
    ASSERT_EQ(enemy->model.dead, 1);
    // The fall after n steps is 0.015 x n(n + 1) / 2: 19.89 after 51 steps, not yet below the
    // limit, and 20.67 after 52.
    EXPECT_LT(enemy->model.position.y, -20.0f);
    // Falling from 0 with gravity 0.015 per step: y < -20 after 52 steps; a puff every second step.
    EXPECT_EQ(steps, 52);
    // The loop counts puffs only while the enemy lives. That leaves 51 steps, and one puff in
    // every second step makes 25; what the 52nd step adds belongs to the final explosion.
    EXPECT_EQ(puffs, 25u);
    EXPECT_EQ(enemy->model.collidable, 0);
    EXPECT_EQ(game.gunBoomNodes.size(), 1u);
}

TEST_F(StandardEnemyTest, BonusDropsAtTheKillOrAtItsOwnPlaceWhenFarOff)
{
    struct Case { float y; bool atKill; float expectedY; };
    // A kill 2.5 beyond the top or bottom edge still drops the bonus there, with y pulled back to
    // the edge. At 3.5 beyond the top the kill is too far out and the bonus starts at x = 38
    // instead; expectedY is not read in that case.
    const Case cases[] = {{gPlayfieldTop + 2.5f, true, gPlayfieldTop}, {gPlayfieldTop + 3.5f, false, 0},
                          {gPlayfieldBottom - 2.5f, true, gPlayfieldBottom}, {5.0f, true, 5.0f}};
    for (const Case& c : cases) {
        StandardEnemy* enemy = spawn("life=1\n");
        enemy->bonusKind = 0;
        enemy->model.position = Vector3(10, c.y, 0);
        // The enemy was placed by hand and no step runs before the kill, so its transform has to
        // be rebuilt here or it would still describe the spawn place.
        enemy->model.updateTransform();
        const size_t before = game.bonuses.size();
        // Off screen, 8 / 4 = 2 is left, still more than the single hit point.
        TestShot shot(8); // enough off screen too
        ASSERT_TRUE(enemy->takeDamage(shot));
        enemy->onDestroyed();
        ASSERT_EQ(game.bonuses.size(), before + 1);
        const Vector3 at = game.bonuses.back()->getNode()->position;
        if (c.atKill) {
            EXPECT_FLOAT_EQ(at.x, 10.0f) << c.y;
            EXPECT_FLOAT_EQ(at.y, c.expectedY) << c.y;
        } else {
            EXPECT_FLOAT_EQ(at.x, 38.0f) << c.y;
        }
    }
}

TEST_F(StandardEnemyTest, DefinitionIsReadOnceAndPreloadLeavesNothingToRead)
{
    files.files["e.enn"] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=100\nlife=30\n"
                           "shoot1=fire.shoot\ntexture_shoot1=shot.tga\nshoot1type=accelerate\n";
    // The true flag asks for a preload: it returns null and leaves the spawn count and the enemy
    // list alone, but fills the caches.
    EXPECT_EQ(game.spawnEnemy(Vector3(), "e.enn", true), nullptr);
    EXPECT_EQ(game.spawned, 0);
    EXPECT_TRUE(game.enemies.empty());
    files.files.clear(); // every file the spawn needs is cached now
    Enemy* first = game.spawnEnemy(Vector3(), "e.enn", false);
    Enemy* second = game.spawnEnemy(Vector3(), "e.enn", false);
    EXPECT_EQ(first->hitPoints, 30);
    EXPECT_EQ(second->hitPoints, 30);
    // Both enemies came from one cached definition, yet each has its own hit points.
    EXPECT_EQ(game.enemyDefinitions.size(), 1u);
    EXPECT_EQ(game.enemies.size(), 2u);
    EXPECT_TRUE(game.rootsContain(first->getNode()));
}

TEST_F(StandardEnemyTest, ReactorSpeedChoosesTheTrailedEnemy)
{
    // A reactor texture and position without reactor_speed still give a plain enemy; adding
    // reactor_speed is what selects the trailed class.
    Enemy* plain = spawn("reactor_texture=glow.tga\nreactor_pos_x=1\nreactor_pos_y=2\nreactor_pos_z=3\n");
    EXPECT_EQ(dynamic_cast<ReactorEnemy*>(plain), nullptr);
    auto* trailed = dynamic_cast<ReactorEnemy*>(
        spawn("reactor_speed=0.4\nreactor_texture=glow.tga\nreactor_pos_x=1\nreactor_pos_y=2\nreactor_pos_z=3\n"
              "reactor_death=0\nreactor_burst=3\n"));
    ASSERT_NE(trailed, nullptr);
    // The trail hangs from the enemy's model, so its position is an offset that moves along with
    // the enemy.
    EXPECT_EQ(trailed->reactor.parent, &trailed->model);
    EXPECT_FLOAT_EQ(trailed->reactor.position.z, 3.0f);
    EXPECT_FLOAT_EQ(trailed->reactor.speed, 0.4f);
    EXPECT_EQ(trailed->reactor.burst, 3u);
    EXPECT_EQ(trailed->reactor.fadeStep, 1u); // a fade of 0 would keep its particles for ever
}

TEST_F(StandardEnemyTest, MissingNamedAssetsAreFatal)
{
    const char* const bodies[] = {
        "model=enemy.lml\nspeed=100\n",                      // no trajectoire
        "trajectoire=line.trj\nspeed=100\n",                 // no model
        "trajectoire=line.trj\nmodel=enemy.lml\nspeed=100\nshoot1=fire.shoot\n", // no texture_shoot1
        "trajectoire=nowhere.trj\nmodel=enemy.lml\nspeed=100\n",
        "trajectoire=line.trj\nmodel=enemy.lml\n",           // no path duration
    };
    int n = 0;
    for (const char* body : bodies) {
        const std::string name = "bad" + std::to_string(++n) + ".enn";
        files.files[name] = body;
        // The preload flag is set on purpose: a bad definition has to throw while loading, before
        // the enemy is due in play.
        EXPECT_THROW(game.spawnEnemy(Vector3(), name, true), std::string) << body;
    }
}

} // namespace

namespace {

TEST_F(StandardEnemyTest, ShotRecordsAndTrajectoriesAreCachedByName)
{
    ShotDefinition first = game.getShotDefinition("fire.shoot");
    Trajectory* path = game.getTrajectory("line.trj");
    // With both files gone, the second lookups can succeed only from the cache. Trajectories come
    // back as the same shared pointer, while shot records are held by value, so the counter
    // changed in one copy must not show in the next.
    files.files.erase("fire.shoot");
    files.files.erase("line.trj");
    first.counter = 17; // a holder's copy runs its own counter
    const ShotDefinition again = game.getShotDefinition("fire.shoot");
    EXPECT_EQ(again.counter, 0);
    EXPECT_EQ(again.delay, 20);
    EXPECT_EQ(game.getTrajectory("line.trj"), path);
    EXPECT_THROW(game.getShotDefinition("missing.shoot"), std::string); // a missing file is fatal
}

} // namespace

namespace {

TEST_F(StandardEnemyTest, ScriptEnemyFliesAndFiresInTheGameStep)
{
    files.files["s.enn"] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=1000\nlife=30\n"
                           "shoot1=fire.shoot\ntexture_shoot1=shot.tga\nshoot1type=resizable\n";
    startLevel("ennemi:s.enn:-20:3:0\n");
    // The enemy appears and flies within the same frame: 34 - 20 - 0.1 = 13.9.
    frames(1);
    ASSERT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.spawned, 1);
    const Node* node = game.enemies[0]->getNode();
    EXPECT_NEAR(node->position.x, 13.9f, 1e-3f);
    EXPECT_NEAR(node->position.y, 3.0f, 1e-5f);
    frames(19);
    ASSERT_EQ(game.enemyShots.size(), 1u); // the first volley at the 20th step
    frames(5);
    // Fired at step 20 from the enemy's last world position (x 12.1), then five moves of 0.5 to the left.
    EXPECT_NEAR(game.enemyShots[0]->getNode()->position.x, 9.6f, 1e-3f);
    // After 25 frames in all the enemy itself is at 14 - 2.5 = 11.5; the shot has overtaken it.
    EXPECT_NEAR(node->position.x, 11.5f, 1e-3f);
}

} // namespace
