/*
 * Fires the ship's homing secondaries (hornets, heat seeker missiles, plasma torpedoes) and checks
 * where projectiles start, how they steer and how they end. Projectiles and their flashes sit in
 * static ring pools that outlast a ShipRig, so a test rewinds the pools it inspects first; the
 * first launch after that lands in element 1, which is how flashes and bursts are looked up.
 * Projectiles are mostly stepped by hand, with update() followed by updateTransform() where the
 * next step needs a current world position. Targets are plain Nodes on the stack whose
 * worldPosition is written directly.
 */
#include "ShipRig.h"
#include "player/HeatSeekerMissile.h"
#include "player/Hornet.h"
#include "player/HornetImpact.h"
#include "player/PlasmaTorpedo.h"
#include "player/TorpedoTrail.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kTol = 1e-4f;

float length(const Vector3& v)
{
    return std::sqrt(v.lengthSquared());
}

// Fires the fitted secondary once with its counter about to wrap.
void fireSecondary(ShipRig& rig)
{
    // Setting the counter to period - 1 makes the next fire() a launching one whatever the
    // weapon's period is. Calling this twice in a row therefore gives two salvos with no idle
    // steps between them.
    PlayerShip& s = rig.ship;
    s.secondary->counter = s.secondary->period - 1;
    s.secondary->fire(s.model.rotation, s.model.world, s.model.previousRotation, s.model.previousWorld);
}

} // namespace

// The expected starts are positions after the pre-flight, not launch points: each hornet has
// already run 15 steps when fire() returns, so its ribbon has 15 points from the first frame.
// Hornets are compared by index, so the order of launch within a salvo matters too.
TEST(Hornets, SalvoPreFliesEachHornetWithAFullTail)
{
    struct Case {
        int level;
        float shipY;
        std::vector<Vector3> starts, velocities;
    };
    // The rig's ship stands at x -37, and -37 - 2.5 = -39.5.
    const float x = -39.5f;  // 2.5 behind the ship's centre
    // In the second case the ship is low, at y -5. The hornet that would dive with (-2, -2) is
    // sent up with (-1.8, 2.4) instead, so both hornets of the salvo climb.
    const Case cases[] = {
        {1, 0.0f, {{x - 3.75f, 3.75f, 0}, {x - 3.75f, -3.75f, 0}}, {{-2, 2, 0}, {-2, -2, 0}}},
        {1, -5.0f, {{x - 3.75f, -5 + 3.75f, 0}, {x - 3.75f, -5 + 4.5f, 0}}, {{-2, 2, 0}, {-1.8f, 2.4f, 0}}},
        {3,
         0.0f,
         {{x - 3.75f, 3.75f, 0}, {x - 3.75f, -3.75f, 0}, {x - 3.0f, -1.5f, 0}, {x - 3.0f, 1.5f, 0}},
         {{-2, 2, 0}, {-2, -2, 0}, {-3, -1, 0}, {-3, 1, 0}}},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rewindPool(Hornet::pool());
        rig.ship.model.position.y = c.shipY;
        // fireSecondary() passes model.world to the weapon, so the new height has to reach the
        // world transform before the shot.
        rig.ship.model.updateTransform();
        rig.fit(rig.ship.hornets, c.level);
        fireSecondary(rig);
        const std::vector<Hornet*> hornets = liveOf(Hornet::pool());
        ASSERT_EQ(hornets.size(), c.starts.size()) << c.level;
        for (size_t i = 0; i < hornets.size(); ++i) {
            const Hornet& h = *hornets[i];
            EXPECT_NEAR(h.node.position.x, c.starts[i].x, kTol) << c.level << " " << i;
            EXPECT_NEAR(h.node.position.y, c.starts[i].y, kTol) << c.level << " " << i;
            EXPECT_NEAR(h.velocity.x, c.velocities[i].x, kTol) << c.level << " " << i;
            EXPECT_NEAR(h.velocity.y, c.velocities[i].y, kTol) << c.level << " " << i;
            EXPECT_EQ(h.damage, 4700);
            EXPECT_EQ(h.stepCount, 15);
            EXPECT_EQ(h.node.trailLength, 15);
            EXPECT_EQ(h.node.bucket, 6u);
            EXPECT_FLOAT_EQ(h.spheres[0].radius, 1.0f);
        }
        // The side flag changes with a salvo of an odd number of hornets. The salvos here have 2,
        // 2 and 4, so it must still be clear.
        EXPECT_EQ(rig.ship.hornets.side, c.starts.size() % 2 == 1);
    }
}

// Level 2 launches three hornets, a pair and a single one. The side flag decides where the single
// one goes and flips after each such salvo, so over time neither side is favoured. Indices 0 to 2
// are the first salvo and 3 to 5 the second.
TEST(Hornets, SideAlternatesTheLastHornet)
{
    ShipRig rig;
    rewindPool(Hornet::pool());
    rig.fit(rig.ship.hornets, 2);
    fireSecondary(rig);
    fireSecondary(rig);
    const std::vector<Hornet*> hornets = liveOf(Hornet::pool());
    ASSERT_EQ(hornets.size(), 6u);
    EXPECT_NEAR(hornets[2]->velocity.y, -1.0f, kTol) << "first salvo: side clear, the third goes down";
    EXPECT_NEAR(hornets[5]->velocity.y, 1.0f, kTol) << "second salvo: side set, it goes up";
}

// With the target about 2000 units off, the wanted heading stays almost exactly +x for all 40
// steps, so direction must settle at (4, 0). On the way it turns round from (-2, 2), and the
// length check makes sure the turn never drops the speed below 2.
TEST(Hornet, HomesWithAMinimumSpeed)
{
    ShipRig rig;
    rewindPool(Hornet::pool());
    Node target;
    target.worldPosition = Vector3(2000, 0, 0);
    Hornet* h = Hornet::spawn(Vector3(-70, 0, 0), Vector3(-2, 2, 0), 1);
    // The hornet is spawned without its pre-flight, so the state after it is set by hand: a count
    // one past the 15 steps that preFly() runs, and a direction to steer from.
    h->stepCount = 16;
    h->direction = Vector3(-2, 2, 0);
    h->target = &target;
    for (int i = 0; i < 40; ++i) {
        h->update();
        h->node.updateTransform();
        EXPECT_GE(length(h->direction), 2.0f - kTol) << i;
    }
    EXPECT_NEAR(h->direction.x, 4.0f, 0.05f);
    EXPECT_NEAR(h->direction.y, 0.0f, 0.05f);

    // The hornet holds a plain pointer to a node it doesn't own. checkTarget() has to clear it
    // once the node is marked dead, or the hornet would go on steering by a node that may be gone.
    target.dead = 1;
    h->checkTarget();
    EXPECT_EQ(h->target, nullptr);
}

// A hit doesn't remove the hornet at once. It stops colliding, so it can't score twice, and its
// node lives on while the ribbon runs out. The 15 points left by preFly() lose one per update: 2
// remain after 13 updates and 1 after the 14th, which ends it.
TEST(Hornet, ImpactShrinksTheRibbonAndFlashes)
{
    ShipRig rig;
    rewindPool(Hornet::pool());
    rewindPool(HornetImpact::pool());
    Hornet* h = Hornet::spawn(Vector3(0, 0, 0), Vector3(1, 0, 0), 1);
    h->node.colour = 2;
    h->preFly();
    h->impact(30, 40);
    EXPECT_EQ(rig.ship.score, 30);
    EXPECT_FALSE(h->node.collidable);
    int updates = 0;
    // The cap of 30 keeps a hornet that never dies from hanging the test; the count check below
    // then fails instead.
    while (!h->node.dead && updates < 30) {
        h->update();
        ++updates;
    }
    EXPECT_EQ(updates, 14) << "one point a step, gone below 2 points";

    HornetImpact& flash = HornetImpact::pool()[1];
    EXPECT_FALSE(flash.sprite.dead);
    // The flash has two phases. It grows for four updates, from 1.0 up to a half size of 2.5, then
    // darkens by 0.125 an update: red is 1.0 at the fifth, 0.125 at the twelfth, and the
    // thirteenth would reach 0, so it ends there.
    for (int i = 1; i <= 12; ++i) {
        flash.update();
        if (i <= 4) {
            EXPECT_FLOAT_EQ(flash.sprite.halfSize, 0.5f + 0.5f * i);
        } else {
            EXPECT_FLOAT_EQ(flash.sprite.colour.x, (13 - i) * 0.125f);
        }
    }
    flash.update();
    EXPECT_TRUE(flash.sprite.dead);
}

TEST(Hornet, LeavingTheAreaEndsIt)
{
    ShipRig rig;
    rewindPool(Hornet::pool());
    // One move of one unit puts the hornets at x -80.5, x 100.5, y 60.5 and y -60.5. The area
    // reaches further to the right than to the left, so the two x cases aren't mirror images.
    const Vector3 starts[] = {{-79.5f, 0, 0}, {99.5f, 0, 0}, {0, 59.5f, 0}, {0, -59.5f, 0}};
    const Vector3 moves[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int i = 0; i < 4; ++i) {
        Hornet* h = Hornet::spawn(starts[i], moves[i], 0);
        h->update();
        EXPECT_TRUE(h->node.dead) << i;
    }
}

// In SWARM mode the fitted primary decides the colour and damage of the burst's hornets: codes 1
// and 2 share one setting, 3 and 4 another. Damage goes up fivefold from 188 to 940 and then
// tenfold to 9400. The velocities are checked by range because they have no single expected value.
TEST(PlayerShip, SwarmBurstHornetsByPrimary)
{
    struct Case {
        int primaryCode, colour, damage;
    };
    const Case cases[] = {{0, 2, 188}, {1, 1, 940}, {2, 1, 940}, {3, 0, 9400}, {4, 0, 9400}};
    for (const Case& c : cases) {
        ShipRig rig;
        rewindPool(Hornet::pool());
        rig.profile.swarmMode = 1;
        rig.ship.setPrimaryWeapon(c.primaryCode);
        rig.ship.launchHornets();
        const std::vector<Hornet*> hornets = liveOf(Hornet::pool());
        ASSERT_EQ(hornets.size(), 2u);
        for (const Hornet* h : hornets) {
            EXPECT_EQ(h->node.colour, c.colour) << c.primaryCode;
            EXPECT_EQ(h->damage, c.damage) << c.primaryCode;
            EXPECT_LE(h->velocity.x, -1.0f);
            EXPECT_GE(h->velocity.x, -4.0f);
            EXPECT_LE(std::fabs(h->velocity.y), 4.0f);
            EXPECT_LE(std::fabs(h->velocity.z), 1.0f);
        }
    }
}

// A gauge of 1.5 pays for one unit, which buys a burst of 3 steps. The button stays held for 5
// steps, but the remaining charge of about 0.5 is below a whole unit, so no second burst starts
// and the pool index stops at 3 * 2 = 6.
TEST(PlayerShip, SwarmButtonFiresTwoHornetsEveryStepOfTheBurst)
{
    ShipRig rig;
    rewindPool(Hornet::pool());
    rig.profile.swarmMode = 1;
    rig.ship.hornetEnergy = 1.5f;
    rig.pad.bombHeld = true;
    for (int i = 0; i < 5; ++i)
        rig.step();
    EXPECT_EQ(Hornet::pool().index(), 6) << "a 3-step burst: two hornets a step";
}

TEST(HeatSeekerMissiles, SalvosByLevel)
{
    struct Case {
        int level;
        float shipY;
        std::vector<float> offsetsY;
        std::vector<int> damages;
    };
    // Levels 1 and 2 fire one missile below the ship, and from level 3 a second one leaves above
    // it. Level 4 is the mixed salvo, 180 below and 270 above. In the last case the ship is low,
    // at y -11, and its single missile starts 2.4 above it instead of 1.2 below.
    const Case cases[] = {
        {1, 0, {-1.2f}, {180}},          {2, 0, {-1.2f}, {270}},          {3, 0, {-1.2f, 1.2f}, {180, 180}},
        {4, 0, {-1.2f, 1.2f}, {180, 270}}, {5, 0, {-1.2f, 1.2f}, {270, 270}}, {1, -11, {2.4f}, {180}},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rewindPool(HeatSeekerMissile::pool());
        rig.ship.model.position.y = c.shipY;
        rig.ship.model.updateTransform();
        rig.fit(rig.ship.heatSeekerMissiles, c.level);
        fireSecondary(rig);
        const std::vector<HeatSeekerMissile*> missiles = liveOf(HeatSeekerMissile::pool());
        ASSERT_EQ(missiles.size(), c.offsetsY.size()) << c.level;
        for (size_t i = 0; i < missiles.size(); ++i) {
            const HeatSeekerMissile& m = *missiles[i];
            EXPECT_NEAR(m.model.position.y, c.shipY + c.offsetsY[i], kTol) << c.level;
            EXPECT_NEAR(m.model.position.x, -37.0f, kTol) << c.level;
            EXPECT_EQ(m.damage, c.damages[i]) << c.level;
            EXPECT_NEAR(m.flightVelocity.x, 2.75f, kTol);
            EXPECT_EQ(m.model.children.size(), 2u);
            EXPECT_FALSE(m.smoke.emitting);
            // The flame size and the smoke rate both follow from the variant: variant 1 gives a
            // half size of 0.45 and a burst of 3, variant 2 gives 0.65 and 4.
            EXPECT_FLOAT_EQ(m.flame.halfSize, 0.25f + 0.2f * m.variant);
            EXPECT_EQ(m.smoke.burst, static_cast<uint32_t>(m.variant + 2));
        }
    }
}

// Homing pulls the launch speed of 2.75 down to a steady one. The target is 85 units away, more
// than 40 steps can cover at that speed, so the missile is still in straight pursuit when it is
// measured.
TEST(HeatSeekerMissile, HomesSettlesAndFliesOnWhenLost)
{
    ShipRig rig;
    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(-30, 0, 0), Vector3(-30, 0, 0), 1, rig.ship.model.rotation);
    Node target;
    target.worldPosition = Vector3(55, 0, 0);
    m.target = &target;
    // The target was assigned here instead of being found by the missile, so the flag that goes
    // with it must be set as well. Without it the missile wouldn't count as having lost a target
    // later on.
    m.hadTarget = 1;
    for (int i = 0; i < 40; ++i) {
        m.update();
        m.model.updateTransform();
    }
    EXPECT_TRUE(m.smoke.emitting) << "the smoke starts after two steps";
    // L^2 = 0.95 L + 0.275 at the fixed point.
    const float settled = (0.95f + std::sqrt(0.95f * 0.95f + 4 * 0.275f)) / 2.0f;
    // The settled length is (0.95 + sqrt(2.0025)) / 2, about 1.183.
    EXPECT_NEAR(length(m.flightVelocity), settled, 1e-3f);
    EXPECT_NEAR(m.model.rotation.col2.x, 1.0f, 1e-3f) << "it points along its flight";

    target.dead = 1;
    // The order matters: checkTarget() clears the pointer, and the next update() sees a missing
    // target with hadTarget set and marks the missile lost. From then on it moves by an unchanged
    // velocity.
    m.checkTarget();
    EXPECT_EQ(m.target, nullptr);
    const Vector3 before = m.flightVelocity;
    const float x = m.model.position.x;
    m.update();
    EXPECT_TRUE(m.lost) << "once it had a target it never takes another";
    EXPECT_NEAR(m.model.position.x, x + before.x, kTol);
    EXPECT_FLOAT_EQ(m.flightVelocity.x, before.x);
}

// A relaunched missile starts its trails afresh in the particle storage it already has.
TEST(HeatSeekerMissile, RelaunchKeepsTheTrailStorage)
{
    ShipRig rig;
    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(-30, 0, 0), Vector3(-30, 0, 0), 2, rig.ship.model.rotation);
    // Twelve steps are enough for both trails to hold particles, although the smoke starts late.
    // The two systems are updated by hand because updating the missile doesn't stand in for it
    // here.
    for (int i = 0; i < 12; ++i) {
        m.update();
        m.model.updateTransform();
        m.flame.update();
        m.smoke.update();
    }
    ASSERT_FALSE(m.smoke.positions.empty());
    ASSERT_FALSE(m.flame.positions.empty());
    // Clearing a vector keeps its buffer, so the same data pointers and capacity after the
    // relaunch show that nothing was allocated again. Replacing the vectors would fail this check
    // even though they would also be empty.
    const Vector3* smokeStorage = m.smoke.positions.data();
    const Vector3* flameStorage = m.flame.positions.data();
    const size_t smokeCapacity = m.smoke.positions.capacity();

    // The relaunch goes from variant 2 to variant 1, so the smoke burst has to change from 4 to 3.
    // A value left over from the first launch would show.
    m.launch(Vector3(-20, 5, 0), Vector3(-20, 5, 0), 1, rig.ship.model.rotation);
    EXPECT_TRUE(m.smoke.positions.empty());
    EXPECT_TRUE(m.flame.positions.empty());
    EXPECT_EQ(m.smoke.positions.data(), smokeStorage);
    EXPECT_EQ(m.flame.positions.data(), flameStorage);
    EXPECT_EQ(m.smoke.positions.capacity(), smokeCapacity);
    EXPECT_EQ(m.smoke.burst, 3u) << "the settings of the new launch";
    EXPECT_FALSE(m.smoke.dead);
}

// A homing projectile standing still on its target has no direction to steer by or to scale:
// it must stay where it is instead of turning into NaN.
TEST(HomingWeapons, NoDirectionAtAllStaysFinite)
{
    // One NaN component spreads to everything computed from it, so the loops below stop at the
    // first step that has one.
    auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    ShipRig rig;
    Node target;
    target.worldPosition = Vector3(10, 4, 0);

    rewindPool(Hornet::pool());
    // The hornet is placed exactly on the target, so the vector between them is zero and
    // normalising it would divide by zero. With a zero direction there is nothing to raise to the
    // minimum speed either.
    Hornet* h = Hornet::spawn(Vector3(10, 4, 0), Vector3(0, 0, 0), 1);
    h->stepCount = 16;
    h->direction = Vector3(0, 0, 0);
    h->target = &target;
    h->node.updateTransform();
    for (int i = 0; i < 3; ++i) {
        h->update();
        h->node.updateTransform();
        ASSERT_TRUE(finite(h->direction)) << i;
        ASSERT_TRUE(finite(h->node.position)) << i;
        // The ribbon's side vector is checked too, because a hornet that stands still gives it no
        // flight direction to be built from.
        ASSERT_TRUE(finite(h->node.trail[0].side)) << i;
    }
    EXPECT_NEAR(h->node.position.x, 10.0f, kTol);

    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(10, 4, 0), Vector3(10, 4, 0), 1, rig.ship.model.rotation);
    m.model.updateTransform();
    // launch() gives the missile a forward speed, so it is zeroed afterwards to reach the same
    // standstill.
    m.flightVelocity = Vector3(0, 0, 0);
    m.target = &target;
    m.hadTarget = 1;
    for (int i = 0; i < 3; ++i) {
        m.update();
        m.model.updateTransform();
        ASSERT_TRUE(finite(m.flightVelocity)) << i;
        ASSERT_TRUE(finite(m.model.position)) << i;
    }
    EXPECT_NEAR(m.model.position.x, 10.0f, kTol);
}

// After an impact the model disappears and stops colliding, and both trails stop emitting, but the
// node stays alive for five more updates and dies on the sixth. That leaves time for particles
// already in the air.
TEST(HeatSeekerMissile, ImpactHidesThenEndsSixStepsLater)
{
    ShipRig rig;
    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(0, 0, 0), Vector3(0, 0, 0), 2, rig.ship.model.rotation);
    m.hitGround();
    EXPECT_TRUE(m.model.hidden);
    EXPECT_FALSE(m.model.collidable);
    EXPECT_EQ(m.smoke.burst, 0u);
    EXPECT_EQ(m.flame.burst, 0u);
    EXPECT_FLOAT_EQ(m.smoke.position.z, 3.7f);
    for (int i = 1; i <= 5; ++i) {
        m.update();
        EXPECT_FALSE(m.model.dead) << i;
    }
    m.update();
    EXPECT_TRUE(m.model.dead);
}

// Flying out of the area takes a different path from hitting something: the node dies on the same
// update and is never hidden. The hidden flag is what tells the two endings apart here.
TEST(HeatSeekerMissile, LeavingTheAreaEndsItWithoutExplosion)
{
    ShipRig rig;
    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(61, 0, 0), Vector3(61, 0, 0), 1, rig.ship.model.rotation);
    m.update();
    EXPECT_TRUE(m.model.dead);
    EXPECT_FALSE(m.model.collidable);
    EXPECT_FALSE(m.model.hidden);
}

// Each shot launches one torpedo. Levels 1 and 3 fire kind 0, levels 2 and 5 kind 1, and level 4
// alternates between them; above level 2 the period is halved from 30 to 15.
TEST(PlasmaTorpedoes, KindsByLevelAndTheLevelFourToggle)
{
    struct Case {
        int level;
        std::vector<int> kinds;
    };
    const Case cases[] = {{1, {0, 0}}, {2, {1, 1}}, {3, {0, 0}}, {4, {1, 0, 1}}, {5, {1, 1}}};
    for (const Case& c : cases) {
        ShipRig rig;
        rewindPool(PlasmaTorpedo::pool());
        // The toggle is static and keeps its value from one rig to the next, so it is set here to
        // make the level 4 sequence start with kind 1.
        PlasmaTorpedoes::levelFourKind = 1;
        rig.fit(rig.ship.plasmaTorpedoes, c.level);
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            fireSecondary(rig);
            PlasmaTorpedo& t = PlasmaTorpedo::pool()[static_cast<int>(i) + 1];
            EXPECT_EQ(t.kind, c.kinds[i]) << c.level << " " << i;
            EXPECT_FLOAT_EQ(t.node.size, c.kinds[i] == 1 ? 1.15f : 0.83f);
            EXPECT_FLOAT_EQ(t.spheres[0].radius, 0.7f * t.node.size);
            EXPECT_EQ(t.life, 70) << "ten steps already run at launch";
            // The torpedo itself carries no damage; the burst it leaves behind does.
            EXPECT_EQ(t.damage, 0);
        }
        EXPECT_EQ(rig.ship.plasmaTorpedoes.period, c.level <= 2 ? 30 : 15);
    }
}

// The target is 1000 units away and 150 steps at 1.5 cover at most 225, so the heading stays along
// x while the speed settles. The newest history point is the last element, and with four points a
// step the fifth from the end falls on the previous position.
TEST(TorpedoNode, SteersAtSpeedOneAndAHalfAndKeepsItsTail)
{
    TorpedoNode node;
    Node target;
    target.worldPosition = Vector3(1000, 0, 0);
    node.target = &target;
    for (int i = 0; i < 150; ++i) {
        node.storePrevious();
        node.updateWorld();
    }
    EXPECT_NEAR(node.velocity.x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(node.history[TorpedoNode::kHistory - 1].x, node.position.x);
    // Four points a step, evenly spread over the last move.
    const float step = node.position.x - node.previousPosition.x;
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(node.history[TorpedoNode::kHistory - 1 - i].x, node.position.x - step * 0.25f * i, 1e-3f) << i;
}

// Launched directly, a torpedo hasn't run the ten steps that firing gives it, so its whole life of
// 80 updates is seen here: alive after 79, dead on the 80th. Either ending starts a burst whose
// damage depends on the kind, 1650 for kind 1 and 1100 for kind 0.
TEST(PlasmaTorpedo, BurstsAtTheEndOfItsLifeOrOnContact)
{
    ShipRig rig;
    rewindPool(PlasmaTorpedo::pool());
    rewindPool(TorpedoTrail::pool());
    PlasmaTorpedo& t = PlasmaTorpedo::pool().next();
    t.launch(Vector3(0, 0, 0), Vector3(0, 0, 0), 1);
    for (int i = 1; i < 80; ++i) {
        t.update();
        ASSERT_FALSE(t.node.dead) << i;
    }
    t.update();
    EXPECT_TRUE(t.node.dead);
    TorpedoTrail& burst = TorpedoTrail::pool()[1];
    EXPECT_FALSE(burst.sprite.dead);
    EXPECT_EQ(burst.damage, 1650);

    PlasmaTorpedo& u = PlasmaTorpedo::pool().next();
    u.launch(Vector3(5, 5, 0), Vector3(5, 5, 0), 0);
    // The burst is expected at the torpedo's position, so the world transform is brought up to
    // date before the impact.
    u.node.updateTransform();
    u.impact(0, 0);
    EXPECT_TRUE(u.node.dead);
    EXPECT_FALSE(u.node.collidable);
    EXPECT_EQ(TorpedoTrail::pool()[2].damage, 1100);
    EXPECT_FLOAT_EQ(TorpedoTrail::pool()[2].sprite.position.x, 5.0f);
}

// A burst grows by 1 an update up to its limit, then fades at full size. The collision sphere is
// 0.7 of the size drawn one update earlier: for kind 0 the second update draws 5 with a sphere of
// 2.8. While fading it stays at 0.7 of the limit, 4.2 or 6.3, so a fading burst keeps its full
// reach.
TEST(TorpedoTrail, GrowsFadesAndDies)
{
    struct Case {
        int kind;
        std::vector<float> radii;  // drawn radius after each growing update
        float limit;
    };
    const Case cases[] = {{0, {4, 5, 6}, 6}, {1, {5, 6, 7, 8, 9}, 9}};
    for (const Case& c : cases) {
        ShipRig rig;
        rewindPool(TorpedoTrail::pool());
        TorpedoTrail* burst = TorpedoTrail::start(Vector3(0, 0, 0), c.kind);
        EXPECT_TRUE(burst->sprite.collidable);
        float previous = burst->sprite.halfSize;
        for (float radius : c.radii) {
            burst->update();
            EXPECT_FLOAT_EQ(burst->sprite.halfSize, radius);
            EXPECT_FLOAT_EQ(burst->spheres[0].radius, 0.7f * previous) << "the sphere lags one step";
            previous = radius;
        }
        int fading = 0;
        while (!burst->sprite.dead && fading < 20) {
            burst->update();
            ++fading;
            EXPECT_FLOAT_EQ(burst->spheres[0].radius, 0.7f * c.limit);
        }
        EXPECT_EQ(fading, 7) << "six fading steps, dead on the next";
        burst->kill();
        burst->hitGround();
    }
}
