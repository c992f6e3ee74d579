/*
 * Forces single attacks of the boss and checks what each one launches, on which step and how fast.
 * The attack tests bring the boss to its first rest with reachAttacks, then startAttack puts it at
 * a chosen entry of the attack cycle and the following steps play that attack out. A new
 * projectile is told from those already flying by place: it, or its whole tail, still lies at the
 * core. The remaining tests build projectiles or a beam directly and read their values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <vector>

#include "AnnorFixture.h"

namespace {

class AnnorAttacksTest : public ::testing::Test, public AnnorFixture {
protected:
    // Starts the attack of the cycle entry given at once, at a chosen progress.
    void startAttack(int cycleIndex, float progress) {
        // Copies the state in which a rest ends: phase 5 with currentAttack still -1. The next
        // step picks the attack from cycleIndex, so run at least one step before looking at it.
        // Entry 0 gives the plasma attack, 1 the spray and 5 the blue bolts.
        setProgress(progress);
        boss->phase = 5;
        boss->phaseCounter = 0;
        boss->currentAttack = -1;
        boss->cycleIndex = cycleIndex;
    }

    // The trail projectiles of a kind launched in the last step: their whole tail is still at the core.
    template <class T> int freshTrails() {
        int count = 0;
        for (Actor* actor : game.enemyShots) {
            // The type must match exactly, which is what the static_cast below relies on; a class
            // derived from T is passed over.
            if (typeid(*actor) != typeid(T) || actor->getNode()->dead)
                continue;
            const PlasmaTrail& trail = static_cast<T*>(actor)->trail;
            if (trail.history[0].x == trail.history[29].x && trail.history[0].y == trail.history[29].y)
                ++count;
        }
        return count;
    }

    // Runs the current attack to its end; the boss's counter at every step that launched one.
    template <class T> std::vector<int> launchSteps() {
        std::vector<int> steps;
        for (int guard = 0; boss->phase == 5 && guard < 500; ++guard) {
            run(1);
            // When the attack ends, phaseCounter already holds the length of the rest, 20 after
            // plasma, so that step is recorded as -1. Two trails launched in one step enter its
            // number twice.
            const int c = boss->phase == 5 ? boss->phaseCounter : -1;
            for (int i = freshTrails<T>(); i > 0; --i)
                steps.push_back(c);
        }
        return steps;
    }
};

struct PlasmaCase {
    float progress;
    std::vector<int> launches;  // -1: the step that ends the attack
    bool upperBeam, lowerBeam;
};

TEST_F(AnnorAttacksTest, PlasmaBallsPerAttackFollowTheProgressBands) {
    // Higher progress means less life left. One more ball comes with each case: the early ones
    // leave every ten steps from 30, and the last always leaves on the closing step.
    const PlasmaCase cases[] = {
        {0.3f, {-1}, true, true},
        {0.4f, {30, -1}, true, true},
        {0.6f, {30, 40, -1}, true, true},
        {0.7f, {30, 40, 50, -1}, true, false},
        {0.9f, {30, 40, 50, 60, -1}, false, false},
    };
    reachAttacks();
    for (const PlasmaCase& c : cases) {
        startAttack(0, c.progress);
        // Picks the attack and sets the beams. No ball is due before counter 30, so launchSteps
        // misses nothing by starting one step late.
        run(1);
        EXPECT_EQ(boss->upperBeam.visible, c.upperBeam) << c.progress;
        EXPECT_EQ(boss->lowerBeam.visible, c.lowerBeam) << c.progress;
        EXPECT_EQ(launchSteps<AnnorPlasma>(), c.launches) << c.progress;
        EXPECT_EQ(boss->phaseCounter, 20);
        EXPECT_FALSE(boss->upperBeam.visible);
        EXPECT_FALSE(boss->lowerBeam.visible);
    }
}

TEST_F(AnnorAttacksTest, BlueBoltsLeaveInTwoWavesWhoseWindowNarrowsAsTheBossWeakens) {
    // The last step of the first wave and the first of the second add up to 150: 50 and 100, 40
    // and 110, 30 and 120. Progress 0.9 thus gives ten bolts with a short pause, progress 0.3 six
    // with a long one.
    const std::vector<int> w50 = {10, 20, 30, 40, 50, 100, 110, 120, 130, -1};
    const std::vector<int> w40 = {10, 20, 30, 40, 110, 120, 130, -1};
    const std::vector<int> w30 = {10, 20, 30, 120, 130, -1};
    const struct {
        float progress;
        const std::vector<int>& launches;
    } cases[] = {{0.9f, w50}, {0.7f, w40}, {0.3f, w30}};
    reachAttacks();
    for (const auto& c : cases) {
        startAttack(5, c.progress);
        EXPECT_EQ(launchSteps<AnnorBolt>(), c.launches) << c.progress;
        EXPECT_EQ(boss->phaseCounter, 80);
    }
}

TEST_F(AnnorAttacksTest, TheSprayFiresEightyShotsWithinARadianOfStraightLeft) {
    const float factor[] = {0.8f, 1.0f, 1.2f};
    for (int d = 0; d < 3; ++d) {
        reachAttacks(d);
        startAttack(1, 0.3f);
        int fired = 0;
        float lowest = 10.0f, highest = -10.0f;
        while (boss->phase == 5) {
            run(1);
            const Vector3 at = boss->core->glow.worldPosition;
            for (auto* shot : shotsOf<BillboardShot>()) {
                // Each shot is counted once, on the step that fires it, while it still lies
                // exactly on the core.
                if (shot->billboard.position.x != at.x || shot->billboard.position.y != at.y)
                    continue;  // fired on an earlier step
                ++fired;
                const Vector3& v = shot->velocity;
                EXPECT_NEAR(std::sqrt(v.lengthSquared()), 1.3f * factor[d], 1e-4f) << d;
                // Both parts are negated so that straight left is angle 0. Without that, left
                // would sit at the jump between pi and -pi, and the lowest and highest angle would
                // mean nothing.
                const float angle = std::atan2(-v.y, -v.x);
                lowest = std::fmin(lowest, angle);
                highest = std::fmax(highest, angle);
                // The fixture writes size_x=0.6 into hasard_final.shoot and 0.8 into toror.shoot,
                // so a shot built from the wrong record shows here.
                EXPECT_FLOAT_EQ(shot->billboard.halfWidth, 0.6f) << "the spray record";
            }
        }
        EXPECT_EQ(fired, 80) << d;
        EXPECT_GE(lowest, -1.0001f);
        EXPECT_LE(highest, 1.0001f);
        EXPECT_LT(lowest, -0.5f) << "the spray fans out";
        EXPECT_GT(highest, 0.5f);
        EXPECT_EQ(boss->phaseCounter, 40);
    }
}

TEST_F(AnnorAttacksTest, TrailProjectilesTakeTheirDifficultysSpeedAndHomingTime) {
    const struct {
        int plasmaCountdown;
        float plasmaSpeed;
        int boltBase;
        float boltSpeed;
    } table[] = {{14, 2.3f, 35, 1.9f}, {15, 3.0f, 40, 2.3f}, {11, 4.0f, 40, 2.7f}};
    spawn();
    for (int d = 0; d < 3; ++d) {
        // Never stepped, so these are the values the constructor gives for difficulty d.
        AnnorPlasma ball(d);
        EXPECT_EQ(ball.trail.homingCountdown, table[d].plasmaCountdown);
        EXPECT_FLOAT_EQ(ball.trail.motion.speed, table[d].plasmaSpeed);
        EXPECT_FLOAT_EQ(ball.trail.motion.direction.x, -table[d].plasmaSpeed) << "it leaves to the left";
        EXPECT_FLOAT_EQ(ball.trail.motion.blend, 0.8f);
        EXPECT_FLOAT_EQ(ball.trail.size, 3.5f);
        EXPECT_FLOAT_EQ((*ball.trail.collisionSpheres)[0].radius, 2.0f);
        int lowest = 1000, highest = -1;
        // Both ends of the range are checked exactly, 35 and 74 at difficulty 0, so each must turn
        // up among the 200 bolts; a smaller number could miss one.
        for (int i = 0; i < 200; ++i) {
            AnnorBolt bolt(d);
            lowest = std::min(lowest, bolt.trail.homingCountdown);
            highest = std::max(highest, bolt.trail.homingCountdown);
            EXPECT_FLOAT_EQ(bolt.trail.motion.speed, table[d].boltSpeed);
            EXPECT_GE(bolt.trail.motion.direction.x, 0.0f);
            EXPECT_LE(std::fabs(bolt.trail.motion.direction.y), 2.0f);
        }
        EXPECT_EQ(lowest, table[d].boltBase);
        EXPECT_EQ(highest, table[d].boltBase + 39);
    }
}

TEST_F(AnnorAttacksTest, APlasmaBallHomesThenFliesStraightThroughTheShipAndLeavesTheField) {
    reachAttacks();
    startAttack(0, 0.3f);
    while (boss->phase == 5)
        run(1);
    std::vector<AnnorPlasma*> balls;
    for (Actor* actor : game.enemyShots)
        if (typeid(*actor) == typeid(AnnorPlasma))
            balls.push_back(static_cast<AnnorPlasma*>(actor));
    ASSERT_EQ(balls.size(), 1u);
    AnnorPlasma* ball = balls[0];
    while (ball->trail.homingCountdown > 0)
        run(1);
    // Straight on: the heading stays, the pace picks up by a fifth a step until it reaches the ball's speed.
    Vector3 heading = ball->trail.motion.direction;
    float pace = std::sqrt(heading.lengthSquared());
    heading.scale(1.0f / pace);
    // The ball's speed is 3 at difficulty 1. The last raise may overshoot: 2.9 becomes 3.48 and
    // stays there. Twenty-five raises multiply the pace by about 95, enough for a start as low as
    // 0.04.
    for (int i = 0; i < 25; ++i) {
        run(1);
        const Vector3& d = ball->trail.motion.direction;
        const float now = std::sqrt(d.lengthSquared());
        EXPECT_NEAR(d.x / now, heading.x, 1e-4f);
        EXPECT_NEAR(d.y / now, heading.y, 1e-4f);
        EXPECT_FLOAT_EQ(now, pace < 3.0f ? pace * 1.2f : pace) << i;
        pace = now;
    }
    EXPECT_GE(pace, 3.0f);

    // The ship in its way is hit; the ball flies on.
    std::vector<CollisionSphere> hull(1);
    hull[0].radius = 1.0f;
    Node* shipNode = ship.getNode();
    shipNode->collisionSpheres = &hull;
    shipNode->collisionIndices = nullptr;
    shipNode->collidable = 1;
    shipNode->position = ball->trail.worldPosition;
    shipNode->updateTransform();
    // run() makes the ship invulnerable before every step, so the flag is cleared here and the
    // collision check is called directly instead of through a step.
    game.playerInvulnerable = 0;
    const int lives = ship.lives;
    game.checkCollisions();
    EXPECT_EQ(ship.lives, lives - 1);
    EXPECT_EQ(ball->trail.dead, 0);
    // hull is local to this test, so the ship must not keep a pointer to it.
    shipNode->collisionSpheres = nullptr;

    // Asks the list and not ball, since a ball taken off the list may no longer exist.
    auto ballsLeft = [this] {
        int n = 0;
        for (Actor* actor : game.enemyShots)
            n += typeid(*actor) == typeid(AnnorPlasma);
        return n;
    };
    int steps = 0;
    for (; ballsLeft() > 0 && steps < 100; ++steps)
        run(1);
    EXPECT_LT(steps, 100) << "gone beyond the field";
}

TEST_F(AnnorAttacksTest, LightningPlaysItsFramesBackAndForthAndFlickers) {
    AnnorLightning beam;
    // The frames bounce between 0 and 3 without repeating either end, so the pattern comes round
    // every six updates.
    const int frames[] = {1, 2, 3, 2, 1, 0, 1, 2, 3, 2};
    for (int expected : frames) {
        beam.update();
        EXPECT_EQ(beam.frame, expected);
        EXPECT_GE(beam.colour.x, 0.8f);
        EXPECT_LE(beam.colour.x, 1.0f);
        EXPECT_FLOAT_EQ(beam.colour.x, beam.colour.z);
        EXPECT_LE(beam.flickerPhase, 6.2831853f);
    }
}

}  // namespace
