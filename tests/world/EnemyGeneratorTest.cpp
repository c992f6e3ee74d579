/*
 * Exercises the streams of asteroids that a generator makes: how many come, how often and how
 * fast, and how the rocks then move and break. A generator is executed once by the script and then
 * twice a game step from the background list until it answers false. Some tests call it by hand to
 * count executions, while the last two go through a real script and the game's own steps. Lane,
 * speed and variant differ from rock to rock, so tests assert ranges or build rocks until the
 * wanted variant turns up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Shot.h"
#include "world/BigAsteroid.h"
#include "world/EnemyFixture.h"
#include "world/EnemyGenerator.h"
#include "world/SmallAsteroid.h"

namespace {

class EnemyGeneratorTest : public ::testing::Test, public EnemyFixture {
protected:
    // Runs a generator as the game does: once by the script, then twice a step in the background
    // for as long as it answers true. Returns the steps it ran.
    int run(EnemyGenerator& generator, int maxSteps = 1000)
    {
        // This first answer is about the script and is true even if the stream's only asteroid has
        // just been made; later answers say whether the stream still runs.
        EXPECT_TRUE(generator.execute()); // the script goes on
        int steps = 0;
        bool running = true;
        // The step limit keeps a generator that never finishes from hanging the test.
        while (running && steps < maxSteps) {
            ++steps;
            // The && skips the second call once the first has answered false, so a finished
            // generator is not run again. The step in which it finishes still counts in the
            // result.
            running = generator.execute() && generator.execute();
        }
        return steps;
    }
};

class Hit : public Shot {
public:
    explicit Hit(int strength) { damage = strength; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

TEST_F(EnemyGeneratorTest, DifficultyScalesCountPeriodAndSpeed)
{
    struct Case { int difficulty; size_t asteroids; int period; float high; };
    // The count of 10 and the high speed of 2.0 scale by 0.7, 1 and 1.3, giving 7, 10 and 13 rocks
    // and speeds of 1.4, 2.0 and 2.6. The period of 4 moves the other way, so harder games get
    // more rocks at shorter intervals.
    const Case cases[] = {{0, 7, 5, 1.4f}, {1, 10, 4, 2.0f}, {2, 13, 3, 2.6f}};
    for (const Case& c : cases) {
        // The previous case's rocks are deleted only after their nodes have left game.roots at the
        // end of that pass. Emptying the lists makes the counts below belong to one case.
        for (Enemy* e : game.enemies) delete e;
        game.enemies.clear();
        game.backgroundCommands.clear();
        game.difficulty = c.difficulty;
        EnemyGenerator generator("rocks", 2.0f, 1.0f, 10, 4);
        run(generator);
        EXPECT_EQ(game.enemies.size(), c.asteroids) << c.difficulty;
        EXPECT_EQ(generator.period, c.period);
        EXPECT_FLOAT_EQ(generator.high, c.high);
        EXPECT_FLOAT_EQ(generator.low, 1.0f);
        EXPECT_EQ(game.spawned, 0);
        // The generator enters itself on its first execution and not again later. It is still
        // listed after finishing because the test, not the game, ran the executions.
        ASSERT_EQ(game.backgroundCommands.size(), 1u);
        EXPECT_EQ(game.backgroundCommands[0], &generator);
        for (Enemy* e : game.enemies) {
            auto* rock = dynamic_cast<SmallAsteroid*>(e);
            ASSERT_NE(rock, nullptr);
            // For difficulty 0 this means a speed from 1.2 * 1.4 = 1.68 to 1.35 * 1.4 = 1.89; the
            // small margin absorbs float rounding.
            EXPECT_GE(rock->speed, 1.2f * c.high - 1e-5f);
            EXPECT_LE(rock->speed, 1.35f * c.high + 1e-5f);
        }
        game.roots.clear();
    }
}

TEST_F(EnemyGeneratorTest, AsteroidComesEveryPeriodExecutions)
{
    // With a count of 3 and a period of 4, asteroids come on executions 1, 5 and 9, and the ninth
    // answers false.
    EnemyGenerator generator("meteor", 1.0f, 1.0f, 3, 4);
    EXPECT_TRUE(generator.execute()); // the first one at once
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_NE(dynamic_cast<BigAsteroid*>(game.enemies[0]), nullptr);
    EXPECT_TRUE(generator.execute());
    EXPECT_TRUE(generator.execute());
    EXPECT_TRUE(generator.execute());
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_TRUE(generator.execute());
    EXPECT_EQ(game.enemies.size(), 2u);
    for (int i = 0; i < 3; ++i)
        generator.execute();
    EXPECT_FALSE(generator.execute()); // the last one used the count up
    EXPECT_EQ(game.enemies.size(), 3u);
}

TEST_F(EnemyGeneratorTest, TinyScaledCountGivesOneAsteroidAndFinishes)
{
    struct Case { int difficulty, count, period; };
    // Scaling must not break a count of 1: at difficulty 0 it would shrink to 0.7, less than one
    // rock. The stream has to end within one background step, and a further execution must still
    // answer false.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {1, 1, 3}, {0, 1, 4}};
    for (const Case& c : cases) {
        for (Enemy* e : game.enemies) delete e;
        game.enemies.clear();
        game.roots.clear();
        game.backgroundCommands.clear();
        game.difficulty = c.difficulty;
        EnemyGenerator generator("rocks", 1.0f, 1.0f, c.count, c.period);
        EXPECT_LE(run(generator), 1);
        EXPECT_LE(game.enemies.size(), 1u) << c.difficulty << " " << c.count << " " << c.period;
        EXPECT_FALSE(generator.execute());
    }
}

TEST_F(EnemyGeneratorTest, LanesNeverRepeatNorTouch)
{
    for (int i = 0; i < 60; ++i) {
        const int before = SmallAsteroid::lane;
        std::unique_ptr<SmallAsteroid> rock(new SmallAsteroid(1.0f));
        // Adding 10 before the modulo keeps the distance positive when the lane wraps: from 8 to 1
        // is -7 + 10 = 3. A distance of 2 to 8 rules out the same lane and both neighbours, across
        // the wrap as well.
        const int distance = (SmallAsteroid::lane - before + 10) % 10;
        EXPECT_GE(distance, 2);
        EXPECT_LE(distance, 8);
        // The lane read before construction is the one this rock uses; the constructor then picks
        // the next. Lanes are 4.8 high and count down from 24, so lane 0 covers 19.2 to 24 and
        // lane 9 covers -24 to -19.2.
        EXPECT_LE(rock->model.position.y, 24.0f - before * 4.8f);
        EXPECT_GE(rock->model.position.y, 24.0f - (before + 1) * 4.8f);
        EXPECT_FLOAT_EQ(rock->model.position.x, 40.0f);
    }
}

TEST_F(EnemyGeneratorTest, SmallAsteroidCrossesAndBreaksByVariant)
{
    std::unique_ptr<SmallAsteroid> rock(new SmallAsteroid(1.0f));
    const float speed = rock->speed;
    step(*rock, 10);
    EXPECT_NEAR(rock->model.position.x, 40.0f - 10 * speed, 1e-3f);
    while (!rock->model.dead)
        step(*rock);
    EXPECT_LT(rock->model.position.x, -40.0f);
    EXPECT_TRUE(game.explosionNodes.empty()); // left without a kill

    for (int variant : {1, 2}) {
        // The variant cannot be passed in, so rocks are built until one has it.
        std::unique_ptr<SmallAsteroid> target;
        do
            target.reset(new SmallAsteroid(1.0f));
        while (target->variant != variant);
        game.delayedExplosions.clear();
        // One point short of the hit points must leave the rock alive; the single point that
        // follows must kill it.
        Hit hit(target->hitPoints - 1);
        EXPECT_FALSE(target->takeDamage(hit));
        Hit last(1);
        EXPECT_TRUE(target->takeDamage(last));
        EXPECT_EQ(target->model.dead, 1);
        EXPECT_EQ(target->model.collidable, 0);
        // The test calls this itself, as no game step runs here to do it after the kill.
        target->onDestroyed();
        EXPECT_EQ(game.delayedExplosions.size(), variant == 1 ? 1u : 4u);
        EXPECT_EQ(target->getPoints(), 100);
        EXPECT_EQ(target->getCash(), 0);
        EXPECT_FALSE(target->isCounted());
    }
}

TEST_F(EnemyGeneratorTest, MeteorFallsAndBurstsOnTheGround)
{
    std::unique_ptr<BigAsteroid> meteor(new BigAsteroid(1.0f));
    EXPECT_FLOAT_EQ(meteor->model.position.y, 32.5f);
    EXPECT_EQ(meteor->hitPoints, 25000);
    EXPECT_EQ(meteor->flame.parent, &meteor->model);
    EXPECT_EQ(meteor->smoke.parent, &meteor->trailFlame);
    const Vector3 start = meteor->model.position;
    step(*meteor);
    EXPECT_NEAR(start.x - meteor->model.position.x, 0.7f * meteor->speed, 1e-5f);
    EXPECT_NEAR(start.y - meteor->model.position.y, meteor->speed, 1e-5f);
    // Just above the burst height, so a single step is enough: at 0.8 or more it ends at -20.7 or
    // lower.
    meteor->model.position = Vector3(0, -19.9f, 0);
    step(*meteor); // falls at least 0.8 a step
    EXPECT_EQ(meteor->model.dead, 1);
    EXPECT_EQ(game.explosionNodes.size(), 1u);
    EXPECT_EQ(game.gunBoomNodes.size(), 1u);
    EXPECT_EQ(game.delayedExplosions.size(), 1u);
    // Bursting on the ground is not a kill by the player.
    EXPECT_EQ(game.killed, 0);
}

} // namespace

namespace {

TEST_F(EnemyGeneratorTest, ScriptStartsTheStreamAndTheGameRunsItTwiceAStep)
{
    // Count 3 and period 2 put rocks on executions 1, 3 and 5. The first step holds executions 1
    // to 3 and the second 4 and 5, after which the generator leaves the background list.
    startLevel("ennemigenerator:rocks:1:1:3:2\nexpect:primary:3\n");
    steps(1);
    // The script's run builds one; the two background runs of the same step another one.
    EXPECT_EQ(game.enemies.size(), 2u);
    EXPECT_EQ(game.expectedPrimary, 3); // the script went on at once
    steps(1);
    EXPECT_EQ(game.enemies.size(), 3u);
    EXPECT_TRUE(game.backgroundCommands.empty());
    steps(5);
    EXPECT_EQ(game.enemies.size(), 3u);
    EXPECT_EQ(game.spawned, 0);
}

TEST_F(EnemyGeneratorTest, SingleAsteroidStreamLetsTheScriptGoOn)
{
    // The only asteroid is made during the script's own execution, yet the next script line must
    // still be reached and the background list must empty.
    startLevel("ennemigenerator:meteor:1:1:1:1\nexpect:primary:2\n");
    steps(3);
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.expectedPrimary, 2);
    EXPECT_TRUE(game.backgroundCommands.empty());
}

} // namespace
