/*
 * Tests what the boss launches, its homing arms and its orbs, apart from the boss itself, along
 * with the steering step the arms share. The helpers build an arm or orb by hand and add it to the
 * game, whose frames then move and remove it. Removal is observed by searching the game's lists
 * for the pointer, since the object must not be read once it is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DesertFixture.h"
#include "bosses/MotionRecord.h"

namespace {

class DesertBossParts : public DesertFixture {
protected:
    // An arm as the boss launches it, flying along `nose` from `from`.
    DesertBossArm* launchArm(const Vector3& from, const Vector3& nose)
    {
        DesertBossArm* arm = new DesertBossArm();
        arm->motion.blend = 0.9f;
        arm->motion.speed = 2.0f;
        arm->motion.direction = nose;
        arm->motion.node = &arm->node;
        arm->motion.target = ship.getNode();
        // No boss launches this arm, so the helper raises the live count itself; the arm's burst
        // lowers it again, and the tests expect 0 afterwards.
        ++DesertBoss::liveArms;
        arm->node.setMesh("boss_desert_arme.lml");
        arm->node.position = from;
        arm->node.previousPosition = from;
        arm->node.updateTransform();
        game.addEnemy(arm);
        return arm;
    }

    // Frames until the enemy leaves the game's list; the count of frames it took.
    int framesUntilGone(Enemy* enemy, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (std::find(game.enemies.begin(), game.enemies.end(), enemy) == game.enemies.end())
                return frame;
        }
        // The limit ran out with the enemy still listed; -1 can't be mistaken for a frame number,
        // as those start at 1.
        return -1;
    }

    DesertBossOrb* launchOrb(const Vector3& from, const Vector3& target)
    {
        DesertBossOrb* orb = new DesertBossOrb(from, target);
        game.addHostileActor(orb);
        return orb;
    }

    bool listed(Actor* actor) const
    {
        return std::find(game.enemyShots.begin(), game.enemyShots.end(), actor) != game.enemyShots.end();
    }
};

float length(const Vector3& v) { return std::sqrt(v.lengthSquared()); }

} // namespace

TEST(MotionRecord, BlendsTowardTheTargetAndFliesStraightWithout)
{
    Node node, target;
    target.worldPosition = Vector3(0.0f, 10.0f, 0.0f);
    MotionRecord motion;
    motion.blend = 0.9f;
    motion.speed = 2.0f;
    motion.direction = Vector3(1.0f, 0.0f, 0.0f);
    motion.node = &node;
    motion.target = &target;
    steer(motion);
    // The new direction is 0.9 * (1, 0, 0) plus 0.1 * speed 2 * the unit aim (0, 1, 0), and the
    // node then moves by that result.
    EXPECT_TRUE(motion.direction.approxEquals(Vector3(0.9f, 0.2f, 0.0f)));
    EXPECT_TRUE(node.position.approxEquals(motion.direction));

    // Sitting on the target gives no aim and no NaN: the old direction fades.
    node.worldPosition = target.worldPosition;
    steer(motion);
    EXPECT_TRUE(motion.direction.approxEquals(Vector3(0.81f, 0.18f, 0.0f)));

    motion.target = nullptr;
    const Vector3 before = node.position;
    steer(motion);
    EXPECT_TRUE(node.position.approxEquals(before + Vector3(0.81f, 0.18f, 0.0f)));
}

TEST_F(DesertBossParts, ArmHomesAcceleratingAndBurstsNearTheShip)
{
    placeShip(Vector3(-20.0f, 0.0f, 0.0f));
    DesertBossArm* arm = launchArm(Vector3(20.0f, 10.0f, 9.0f), Vector3(-1.0f, 0.0f, 0.0f));
    frames(1);
    // One blend gives about 0.9 * 1 + 0.2 = 1.1, slightly less because the aim is not quite along
    // the nose.
    EXPECT_NEAR(length(arm->motion.direction), 1.1f, 0.01f);
    EXPECT_EQ(arm->lifetime, 39);
    // It points along its flight and sinks into the play plane.
    EXPECT_TRUE(arm->node.rotation.col2.approxEquals(arm->motion.direction * (1.0f / length(arm->motion.direction))));
    float z = arm->node.position.z;
    for (int i = 0; i < 14; ++i) {
        frames(1);
        EXPECT_LT(std::fabs(arm->node.position.z), std::fabs(z) + 1e-4f);
        z = arm->node.position.z;
    }
    // On a straight run the gap to speed 2 shrinks by a tenth each frame, so 15 frames give 2 -
    // 0.9^15, about 1.79; the turn toward the ship costs some of that.
    EXPECT_GT(length(arm->motion.direction), 1.6f);

    const int before = ExplosionPool::currentIndex();
    const int gone = framesUntilGone(arm, 40);
    ASSERT_GT(gone, 0);
    EXPECT_LT(15 + gone, 41);  // it reached the ship before its time ran out
    EXPECT_EQ(DesertBoss::liveArms, 0);
    // The pool index wraps at 64, so adding 64 before the modulo keeps the count right: from 63 to
    // 0 is (0 - 63 + 64) % 64 = 1.
    EXPECT_EQ((ExplosionPool::currentIndex() - before + 64) % 64, 1);
    const Explosion& burst = ExplosionPool::entry(ExplosionPool::currentIndex());
    EXPECT_EQ(burst.halfSize, 4.0f);
    EXPECT_LT((burst.position - ship.getNode()->worldPosition).lengthSquared(), 4.0f);
}

TEST_F(DesertBossParts, ArmFlyingAwayBurstsAtItsFortyFirstUpdate)
{
    placeShip(Vector3(-37.0f, 0.0f, 0.0f));
    // The ship is 92 units away and the arm can't exceed 2 a frame, at most 82 in 41 frames, so
    // only the lifetime can end it.
    DesertBossArm* arm = launchArm(Vector3(55.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(framesUntilGone(arm, 60), 41);
    EXPECT_EQ(DesertBoss::liveArms, 0);
}

TEST_F(DesertBossParts, ShotDownArmPaysAHundredAndBurstsAtItsNextUpdate)
{
    DesertBossArm* arm = launchArm(Vector3(20.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f));
    frames(1);
    DamageShot chip(99999), one(1);
    EXPECT_FALSE(arm->takeDamage(chip));
    EXPECT_TRUE(arm->takeDamage(one));
    EXPECT_TRUE(arm->takeDamage(one));  // below 1 answers every time
    EXPECT_EQ(arm->getPoints(), 100);
    EXPECT_EQ(arm->getCash(), 100);
    // Damage was dealt directly, so the test calls the destroy hook itself; the arm stops
    // colliding at once but stays listed until its next update.
    arm->onDestroyed();
    EXPECT_FALSE(arm->node.collidable);
    EXPECT_EQ(framesUntilGone(arm, 5), 1);
}

TEST_F(DesertBossParts, OrbFliesPulsingThenSwellsStopsHurtingAndFades)
{
    DesertBossOrb* orb = launchOrb(Vector3(20.0f, 10.0f, 0.0f), Vector3(-20.0f, 10.0f, 0.0f));
    EXPECT_TRUE(orb->sprite.collidable);
    EXPECT_TRUE(orb->velocity.approxEquals(Vector3(-2.0f, 0.0f, 0.0f)));
    int frame = 0;
    while (!orb->arrived) {
        frames(1);
        ++frame;
        if (!orb->arrived) {
            EXPECT_GE(orb->sprite.halfSize, 2.0f);
            EXPECT_LE(orb->sprite.halfSize, 4.0f);
            EXPECT_FLOAT_EQ(orb->spheres[0].radius, 0.75f * orb->sprite.halfSize);
        }
        ASSERT_LT(frame, 40);
    }
    // 40 units at 2 a step: it stops once within 4 of the target.
    EXPECT_EQ(frame, 20);
    // 19 moves of 2 lead from 20 to -18. At -16 the distance is exactly 4, which does not yet
    // count as arrived.
    EXPECT_EQ(orb->sprite.position.x, -18.0f);

    orb->kill();  // a touch on the ship does not remove it
    EXPECT_FALSE(orb->sprite.dead);
    while (orb->sprite.halfSize < 13.0f) {
        frames(1);
        // Once arrived, the hit sphere is 0.6 of the sprite's half size instead of 0.75, so at 13
        // the radius is 7.8.
        EXPECT_FLOAT_EQ(orb->spheres[0].radius, 0.6f * orb->sprite.halfSize);
        EXPECT_TRUE(orb->sprite.collidable);
        ASSERT_LT(++frame, 60);
    }
    for (int i = 1; i <= 10; ++i) {
        frames(1);
        EXPECT_FALSE(orb->sprite.collidable);
        EXPECT_NEAR(orb->sprite.colour.x, 1.0f - 0.1f * static_cast<float>(i), 1e-5f);
        ASSERT_TRUE(listed(orb)) << i;
    }
    // The tenth fade frame brings the colour to 0 with the orb still listed; the eleventh removes
    // it.
    frames(1);
    EXPECT_FALSE(listed(orb));
}

TEST_F(DesertBossParts, OrbLaunchedOnTheShipBurstsWhereItIs)
{
    const Vector3 at(5.0f, 5.0f, 0.0f);
    DesertBossOrb* orb = launchOrb(at, at);
    // Start and target coincide, so the aim has zero length, and normalising it must not yield
    // NaN.
    EXPECT_TRUE(std::isfinite(orb->velocity.x));
    frames(1);
    EXPECT_TRUE(orb->arrived);
    EXPECT_TRUE(orb->sprite.position.approxEquals(at));
}
