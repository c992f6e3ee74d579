/*
 * Drives the ship's guns through ShipRig and compares the bolts they launch with tables of
 * expected position, velocity and damage. A typical gun test fits one weapon, holds fire, steps
 * until a salvo is due, picks the fresh bolts out of the weapon's ring pool and marks them dead
 * before the next salvo. Other tests launch a single bolt or flash directly and follow its
 * movement, growth, collision sphere and end. Pools and the random generator are shared state, so
 * the numbers depend on a fresh rig per case and on the order of launches and draws.
 */
#include "ShipRig.h"
#include "player/Mk2Impact.h"
#include "player/SideShootSideImpact.h"
#include "player/TachyonImpact.h"
#include "player/TurretImpact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute tolerance for positions, velocities and rotation entries, which come out of sines,
// cosines and scaled random draws. Damages are whole numbers and are compared exactly.
const float kTol = 1e-4f;
// The classic generator's first draws from its unseeded start.
const int kDraws[] = {41, 18467, 6334, 26500, 19169, 15724};

// The state of one bolt at launch: its position, its movement per step and its damage.
struct Expected {
    float x, y, vx, vy;
    int damage;
};

// Pairs bolts and expectations by index, so the order of the bolts in the pool is checked as well
// as their values. The size check returns from this helper on a mismatch, which keeps the loop
// from indexing past the shorter list.
template <class T>
void expectSalvo(const std::vector<T*>& shots, const std::vector<Expected>& expected, const std::string& where)
{
    ASSERT_EQ(shots.size(), expected.size()) << where;
    for (size_t i = 0; i < shots.size(); ++i) {
        const T& s = *shots[i];
        EXPECT_NEAR(s.body.position.x, expected[i].x, kTol) << where << " bolt " << i;
        EXPECT_NEAR(s.body.position.y, expected[i].y, kTol) << where << " bolt " << i;
        EXPECT_NEAR(s.velocity.x, expected[i].vx, kTol) << where << " bolt " << i;
        EXPECT_NEAR(s.velocity.y, expected[i].vy, kTol) << where << " bolt " << i;
        EXPECT_EQ(s.damage, expected[i].damage) << where << " bolt " << i;
    }
}

// The bolts launched in the last step: the live ones still at their launch point.
template <class T>
std::vector<T*> justLaunched(RingPool<T>& pool)
{
    // Exact comparison of the floats works here: both positions hold the same value at launch, and
    // the bolt's first move makes x or y differ.
    std::vector<T*> fresh;
    for (T* s : liveOf(pool))
        if (s->body.position.x == s->body.previousPosition.x && s->body.position.y == s->body.previousPosition.y)
            fresh.push_back(s);
    return fresh;
}

} // namespace

TEST(Mk2MachineGun, MuzzleWalksAndVariantsAlternate)
{
    // Scales a draw of 0 to 32767 to a muzzle offset of at most 1 unit, or 1.5 units at level 4.
    // The second draw, 18467, times a1 gives about 0.56, and the lower bolt takes it as -0.56.
    const float a1 = 1.0f / 32767.0f, a4 = 1.5f / 32767.0f;
    struct Case {
        const char* name;
        std::vector<int> levels;                    // level of each step
        std::vector<std::vector<Expected>> salvos;  // bolts launched on each step
    };
    // Which side fires next carries over from step to step. In the last case one bolt above leaves
    // the lower side next, so the level 4 pair starts below. Its lower bolt does 180 as the first
    // on that side, while the upper one, the second on its side, does 120.
    const Case cases[] = {
        {"level 1: one bolt a step, above then below",
         {1, 1, 1},
         {{{-32.5f, kDraws[0] * a1, 6, 0, 120}},
          {{-32.5f, -kDraws[1] * a1, 6, 0, 120}},
          {{-32.5f, kDraws[2] * a1, 6, 0, 120}}}},
        {"level 4: upper then lower, stronger, weaker, stronger",
         {4, 4, 4},
         {{{-32.5f, kDraws[0] * a4, 6, 0, 180}, {-32.5f, -kDraws[1] * a4, 6, 0, 180}},
          {{-32.5f, kDraws[2] * a4, 6, 0, 120}, {-32.5f, -kDraws[3] * a4, 6, 0, 120}},
          {{-32.5f, kDraws[4] * a4, 6, 0, 180}, {-32.5f, -kDraws[5] * a4, 6, 0, 180}}}},
        {"an odd step first: lower bolt first, variants differ",
         {2, 4},
         {{{-32.5f, kDraws[0] * a1, 6, 0, 180}},
          {{-32.5f, -kDraws[1] * a4, 6, 0, 180}, {-32.5f, kDraws[2] * a4, 6, 0, 120}}}},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        Mk2MachineGun& gun = rig.ship.mk2MachineGun;
        PlayerShip& s = rig.ship;
        // Fired straight from the ship's frame: the flames' particles draw from the generator too.
        Random::reset();
        for (size_t i = 0; i < c.levels.size(); ++i) {
            gun.level = c.levels[i];
            gun.fire(s.model.rotation, s.model.world, s.model.previousRotation, s.model.previousWorld);
            expectSalvo(liveOf(Mk2Shot::pool()), c.salvos[i], std::string(c.name) + " step " + std::to_string(i + 1));
            // Spent bolts are marked dead so that liveOf returns just the next step's salvo.
            for (Mk2Shot* shot : liveOf(Mk2Shot::pool()))
                shot->body.dead = 1;
        }
    }
}

TEST(Mk2MachineGun, FlashSizeFollowsTheVariant)
{
    ShipRig rig;
    // Variants start at 1; entry 0 is padding so that the variant can index the table directly.
    const float sizes[4] = {0, 1.5f, 1.8f, 2.0f};
    for (int variant = 1; variant <= 3; ++variant) {
        const Vector3 p(0, 0, 0);
        Mk2Shot* shot = Mk2Shot::launchNext(p, p, Vector3(6, 0, 0), "mk2.tex", variant);
        shot->impact(0, 0);
        // The index of the ring is the slot handed out last, which is the flash that this impact
        // has just started.
        Mk2Impact& flash = Mk2Impact::pool()[Mk2Impact::pool().index()];
        EXPECT_FLOAT_EQ(flash.sprite.halfSize, sizes[variant]);
        EXPECT_TRUE(shot->body.dead);
        EXPECT_FALSE(shot->body.collidable);
        // The limit of 20 ends the loop with a failed check, instead of a hang, if the flash never
        // dies.
        int updates = 0;
        while (!flash.sprite.dead && updates < 20) {
            flash.update();
            ++updates;
        }
        EXPECT_EQ(updates, 7) << "six visible updates, dead by the seventh";
    }
}

TEST(PhotonCannon, FanSweepsBackAndForth)
{
    ShipRig rig;
    rig.pad.fireHeld = true;
    rig.fit(rig.ship.photonCannon, 1);
    // The angle moves by 0.1 a salvo and turns round at 0.6 and -0.6. A full swing takes 24
    // salvos, so the 25th is at 0.1 again.
    const float sweeps[] = {0.1f,  0.2f,  0.3f,  0.4f,  0.5f,  0.6f,  0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f,
                            -0.2f, -0.3f, -0.4f, -0.5f, -0.6f, -0.5f, -0.4f, -0.3f, -0.2f, -0.1f, 0.0f, 0.1f};
    for (float sweep : sweeps) {
        // The cannon launches one salvo in two steps, so a pair of steps moves the sweep on by one
        // entry.
        rig.step();
        rig.step();
        ASSERT_NEAR(rig.ship.photonCannon.sweep, sweep, 1e-5f);
        const std::vector<PhotonShot*> bolts = justLaunched(PhotonShot::pool());
        // The speed of 4.5 is turned by the sweep angle: at 0.6 the second bolt moves by about
        // 3.71 and 2.54, and the third mirrors it downwards.
        const float c = 4.5f * std::cos(sweep), s = 4.5f * std::sin(sweep);
        expectSalvo(bolts,
                    {{-33.0f, -0.25f, 4.5f, 0, 60}, {-33.0f, -0.25f, c, s, 60}, {-33.0f, -0.25f, c, -s, 30}},
                    "sweep " + std::to_string(sweep));
        // Rolled by +-sweep now, flat at the previous step: the bolt swings into its lean.
        EXPECT_NEAR(bolts[1]->body.rotation.col0.y, std::sin(sweep), kTol);
        EXPECT_NEAR(bolts[2]->body.rotation.col0.y, -std::sin(sweep), kTol);
        EXPECT_FLOAT_EQ(bolts[2]->body.previousRotation.col0.y, 0.0f);
        EXPECT_FLOAT_EQ(bolts[0]->getGroundClearance(), 2.5f);
        // Clear the field so the next salvo is the only fresh one.
        for (PhotonShot* bolt : liveOf(PhotonShot::pool()))
            bolt->body.dead = 1;
    }
}

TEST(PhotonCannon, VariantsByLevel)
{
    // Rows are levels and columns the straight, upward and downward bolts. Row 0 is padding
    // because levels start at 1.
    const int damages[8][3] = {{0, 0, 0},     {60, 60, 30},    {75, 75, 75},    {120, 120, 60},
                               {150, 150, 75}, {150, 150, 150}, {225, 150, 150}, {225, 225, 150}};
    for (int level = 1; level <= 7; ++level) {
        ShipRig rig;
        rig.pad.fireHeld = true;
        rig.fit(rig.ship.photonCannon, level);
        rig.step();
        rig.step();
        const std::vector<PhotonShot*> bolts = liveOf(PhotonShot::pool());
        ASSERT_EQ(bolts.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bolts[i]->damage, damages[level][i]) << level << " " << i;
    }
}

TEST(TachyonGun, FansByLevelWithAlternatingPairs)
{
    // The fan angles are an eighth and a quarter of pi, or 22.5 and 45 degrees.
    const float e = 3.1415927f * 0.125f, q = 3.1415927f * 0.25f;
    struct Bolt {
        float angle;
        int damage;
    };
    struct Case {
        int level;
        std::vector<std::vector<Bolt>> salvos;
    };
    // At levels 3 and 4 the inner pair swaps 650 and 975 from one salvo to the next; at level 6
    // the outer pair does so. Level 7 has equal pairs and also launches in another order: both
    // upward bolts come before both downward ones.
    const Case cases[] = {
        {1, {{{0, 650}, {e, 325}, {-e, 325}}}},
        {2, {{{0, 650}, {e, 650}, {-e, 650}}}},
        {3, {{{0, 975}, {e, 650}, {-e, 975}}, {{0, 975}, {e, 975}, {-e, 650}}, {{0, 975}, {e, 650}, {-e, 975}}}},
        {4, {{{0, 975}, {e, 650}, {-e, 975}, {-q, 325}, {q, 325}}, {{0, 975}, {e, 975}, {-e, 650}, {-q, 325}, {q, 325}}}},
        {5, {{{0, 975}, {e, 650}, {-e, 975}, {-q, 650}, {q, 650}}}},
        {6, {{{0, 975}, {e, 975}, {-e, 975}, {-q, 650}, {q, 975}}, {{0, 975}, {e, 975}, {-e, 975}, {-q, 975}, {q, 650}}}},
        {7, {{{0, 1300}, {e, 975}, {q, 975}, {-e, 975}, {-q, 975}}, {{0, 1300}, {e, 975}, {q, 975}, {-e, 975}, {-q, 975}}}},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rig.pad.fireHeld = true;
        rig.fit(rig.ship.tachyonGun, c.level);
        for (size_t n = 0; n < c.salvos.size(); ++n) {
            rig.step();
            rig.step();
            std::vector<Expected> expected;
            // All bolts leave from one point at speed 5, and the angle alone tells them apart. At
            // 22.5 degrees the velocity is about 4.62 and 1.91.
            for (const Bolt& b : c.salvos[n])
                expected.push_back({-32.5f, 0.0f, 5.0f * std::cos(b.angle), 5.0f * std::sin(b.angle), b.damage});
            const std::vector<TachyonShot*> bolts = justLaunched(TachyonShot::pool());
            expectSalvo(bolts, expected, "level " + std::to_string(c.level) + " salvo " + std::to_string(n + 1));
            for (size_t i = 0; i < bolts.size(); ++i) {
                EXPECT_NEAR(bolts[i]->body.rotation.col0.y, std::sin(c.salvos[n][i].angle), kTol);
                // The previous rotation already has the full angle, so these bolts do not swing
                // into their lean as the photon bolts do.
                EXPECT_NEAR(bolts[i]->body.previousRotation.col0.y, std::sin(c.salvos[n][i].angle), kTol);
            }
            for (TachyonShot* bolt : liveOf(TachyonShot::pool()))
                bolt->body.dead = 1;
        }
        // The flag flips with each salvo at levels 3 to 6, so it is left set after an odd number
        // of them. Level 3 fires three salvos here and ends set; level 4 fires two and ends clear.
        EXPECT_EQ(rig.ship.tachyonGun.alternate, c.level >= 3 && c.level <= 6 && c.salvos.size() % 2 == 1)
            << c.level;
    }
}

TEST(TachyonShot, SphereAtLaunchThenInFlightAndClearance)
{
    ShipRig rig;
    const Vector3 p(0, 0, 0);
    TachyonShot* bolt = TachyonShot::launchNext(p, p, Vector3(5, 0, 0), 0.0f, "pulse.tex", 2);
    // The sphere starts large and centred on the bolt. The first update shrinks it from 2.5 to
    // about 0.67 and moves its centre about 0.83 ahead.
    EXPECT_FLOAT_EQ(bolt->spheres[0].centre.x, 0.0f);
    EXPECT_FLOAT_EQ(bolt->spheres[0].radius, 2.5f);
    bolt->update();
    EXPECT_FLOAT_EQ(bolt->spheres[0].centre.x, 2.5f / 3.0f);
    EXPECT_FLOAT_EQ(bolt->spheres[0].radius, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(bolt->getGroundClearance(), 1.25f);
    TachyonShot* big = TachyonShot::launchNext(p, p, Vector3(4, -1, 0), -0.2f, "pulse.tex", 4);
    EXPECT_FLOAT_EQ(big->spheres[0].radius, 3.75f);
    EXPECT_FLOAT_EQ(big->getGroundClearance(), 3.0f);
    // The ring moves on before it hands out a slot, so the first launch took slot 1 and this one
    // slot 2. The loop fills slots 3 to 91, after which the 92nd launch wraps round to slot 0.
    EXPECT_EQ(&TachyonShot::pool()[2], big);
    for (int i = 3; i < 92; ++i)
        TachyonShot::launchNext(p, p, Vector3(5, 0, 0), 0.0f, "pulse.tex", 1);
    EXPECT_EQ(TachyonShot::launchNext(p, p, Vector3(5, 0, 0), 0.0f, "pulse.tex", 1), &TachyonShot::pool()[0]);
    EXPECT_EQ(TachyonShot::launchNext(p, p, Vector3(5, 0, 0), 0.0f, "pulse.tex", 1), &TachyonShot::pool()[1])
        << "the 93rd launch takes the first slot again";
}

TEST(SonicWaves, OneWaveAStepThatGrows)
{
    ShipRig rig;
    rig.pad.fireHeld = true;
    rig.fit(rig.ship.sonicWaves, 1);
    rig.step();
    std::vector<SonicWave*> waves = liveOf(SonicWave::pool());
    ASSERT_EQ(waves.size(), 1u);
    SonicWave& first = *waves[0];
    EXPECT_NEAR(first.body.position.x, -32.5f, kTol);
    EXPECT_EQ(first.damage, 850);
    EXPECT_FLOAT_EQ(first.body.halfHeight, 0.9f);
    // The radius is half of the wave's half height: 0.9 gives 0.45.
    EXPECT_FLOAT_EQ(first.spheres[0].radius, 0.45f);
    // A wave gets its first update in the step after its launch. Step 16 launches the sixteenth
    // wave and gives the first its fifteenth update, which kills it and leaves 15.
    for (int step = 2; step <= 16; ++step) {
        rig.step();
        EXPECT_EQ(liveOf(SonicWave::pool()).size(), static_cast<size_t>(step == 16 ? 15 : step)) << step;
    }
    EXPECT_TRUE(first.body.dead) << "gone on its 15th update, past x = 38";
}

TEST(SonicWave, GrowthStopsAtItsLevelsHeight)
{
    struct Case {
        int level, growingSteps;
        float height, width;
    };
    const Case cases[] = {{1, 16, 2.66f, 3.38f}, {7, 13, 6.95f, 5.1f}};
    for (const Case& c : cases) {
        ShipRig rig;
        SonicWave& wave = SonicWave::pool().next();
        const Vector3 p(0, 0, 0);
        // Zero velocity keeps the wave in place, so it cannot leave the field and die while it is
        // still growing.
        wave.launch(p, p, Vector3(0, 0, 0), "waves.tex", c.level);
        // Three updates beyond the growing steps show that the size stays at its limit. At level 1
        // the sphere ends with radius 2.66 / 2 = 1.33 and its centre 3.38 / 3, about 1.13, ahead.
        for (int i = 0; i < c.growingSteps + 3; ++i)
            wave.update();
        EXPECT_NEAR(wave.body.halfHeight, c.height, 1e-3f) << c.level;
        EXPECT_NEAR(wave.body.halfWidth, c.width, 1e-3f) << c.level;
        EXPECT_NEAR(wave.spheres[0].radius, c.height * 0.5f, 1e-3f) << c.level;
        EXPECT_NEAR(wave.spheres[0].centre.x, c.width / 3.0f, 1e-3f) << c.level;
    }
}

TEST(SonicWave, ImpactKeepsItCollidableAndRestartsItsFlash)
{
    ShipRig rig;
    SonicWave& wave = SonicWave::pool().next();
    const Vector3 p(3, 4, 0);
    wave.launch(p, p, Vector3(5, 0, 0), "waves.tex", 2);
    // The first argument is the reward that goes to the ship's score.
    wave.impact(10, 0);
    EXPECT_EQ(rig.ship.score, 10);
    EXPECT_TRUE(wave.body.dead);
    EXPECT_TRUE(wave.body.collidable) << "it still meets the next enemies of the pass";
    EXPECT_FLOAT_EQ(wave.impactFlash.sprite.position.x, 3.0f);
    // Half size 1.0, then 2.0, then red 0.7, 0.4, 0.1, -0.2, dead at the sixth update.
    const float reds[] = {1.0f, 0.7f, 0.4f, 0.1f, -0.2f};
    for (int i = 0; i < 5; ++i) {
        wave.impactFlash.update();
        EXPECT_FLOAT_EQ(wave.impactFlash.sprite.halfSize, 2.0f);
        EXPECT_NEAR(wave.impactFlash.sprite.colour.x, reds[i], 1e-5f);
        EXPECT_FALSE(wave.impactFlash.sprite.dead);
    }
    wave.impactFlash.update();
    EXPECT_TRUE(wave.impactFlash.sprite.dead);
}

TEST(SideShoot, SalvosByLevel)
{
    struct Case {
        int level;
        std::vector<size_t> boltsPerSalvo;
        int sideDamage;
        float sideHalfWidth;
    };
    // Counts take side and front bolts together. The side pair is in all salvos; at levels 2 and 3
    // the front pair joins every second one, which gives 2 and then 4, and from level 4 it joins
    // them all.
    const Case cases[] = {
        {1, {2, 2, 2}, 250, 1.0f}, {2, {2, 4, 2, 4}, 250, 1.0f}, {3, {2, 4}, 375, 1.3f},
        {4, {4, 4}, 375, 1.3f},    {5, {4}, 500, 1.6f},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rig.pad.fireHeld = true;
        rig.fit(rig.ship.sideShoot, c.level);
        for (size_t n = 0; n < c.boltsPerSalvo.size(); ++n) {
            // A salvo comes on every fourth step, so the three steps before it must launch no side
            // bolts.
            for (int i = 0; i < 3; ++i)
                rig.step();
            EXPECT_TRUE(justLaunched(SideShootSideShot::pool()).empty());
            rig.step();
            const std::vector<SideShootSideShot*> sides = justLaunched(SideShootSideShot::pool());
            const std::vector<SideShootFrontShot*> fronts = justLaunched(SideShootFrontShot::pool());
            const std::string where = "level " + std::to_string(c.level) + " salvo " + std::to_string(n + 1);
            EXPECT_EQ(sides.size() + fronts.size(), c.boltsPerSalvo[n]) << where;
            expectSalvo(sides, {{-37, -2, 0, -4, c.sideDamage}, {-37, 2, 0, 4, c.sideDamage}}, where);
            for (SideShootSideShot* s : sides) {
                EXPECT_FLOAT_EQ(s->body.halfWidth, c.sideHalfWidth);
                EXPECT_NEAR(s->spheres[0].radius, 1.1818181f, 1e-5f);
                // One bolt points down and the other up, so the sine is -1 or 1 and its absolute
                // value is compared.
                EXPECT_NEAR(std::fabs(s->body.rotation.col0.y), 1.0f, kTol) << "rolled onto the vertical";
            }
            if (!fronts.empty()) {
                expectSalvo(fronts, {{-35, -1, 4, -4, 250}, {-35, 1, 4, 4, 250}}, where);
                EXPECT_FLOAT_EQ(fronts[0]->spheres[0].radius, 1.5f);
            }
            for (SideShootSideShot* s : liveOf(SideShootSideShot::pool()))
                s->body.dead = 1;
            for (SideShootFrontShot* s : liveOf(SideShootFrontShot::pool()))
                s->body.dead = 1;
        }
    }
}

TEST(SideShoot, WideBoundsAndFixedSphere)
{
    ShipRig rig;
    SideShootSideShot& up = SideShootSideShot::pool().next();
    // From 36 one update of 4 reaches exactly 40, which is still inside; the second reaches 44 and
    // kills the bolt.
    up.launch(Vector3(0, 36, 0), Vector3(0, 36, 0), Vector3(0, 4, 0), "side2.tex", 1);
    up.update();
    EXPECT_FALSE(up.body.dead) << "exactly 40 survives";
    EXPECT_NEAR(up.spheres[0].radius, 1.1818181f, 1e-5f);
    EXPECT_FLOAT_EQ(up.spheres[0].centre.x, 0.0f);
    up.update();
    EXPECT_TRUE(up.body.dead);
}

TEST(AutomaticTurret, AimLeadsTheTarget)
{
    struct Case {
        Vector3 target, previous, muzzle, aim;
    };
    // The lead is the flight time times the target's last movement. The distance of about 57.87
    // times 0.2, for a bolt speed of 5, makes about 11.57 steps. A target that moved 1 to the left
    // is thus aimed at with x = 57 - 11.57 = 45.43.
    const float t = 0.2f * std::sqrt(57.0f * 57.0f + 10.0f * 10.0f);
    const Case cases[] = {
        {{20, 10, 0}, {20, 10, 0}, {-37, 0, 0}, {57, 10, 0}},
        {{20, 10, 0}, {21, 10, 0}, {-37, 0, 0}, {57 - t, 10, 0}},
        {{20, 10, 0}, {20, 11, 0}, {-37, 0, 0}, {57, 10 - t, 0}},
    };
    for (const Case& c : cases) {
        Node target;
        target.worldPosition = c.target;
        target.previousWorldPosition = c.previous;
        const Vector3 aim = AutomaticTurret::aimAt(target, c.muzzle);
        EXPECT_NEAR(aim.x, c.aim.x, 1e-3f);
        EXPECT_NEAR(aim.y, c.aim.y, 1e-3f);
        EXPECT_NEAR(aim.z, c.aim.z, 1e-3f);
    }
}

TEST(TurretShot, LaunchRollSpeedAndSize)
{
    const float pi = 3.14159265f;
    struct Case {
        Vector3 aim;
        float roll;
        Vector3 velocity;
    };
    // The aim is scaled to speed 5 whatever its length. A zero aim has no direction and fires
    // straight ahead with no roll. An aim of (3, 4) already has length 5, so it is kept, with a
    // roll whose cosine is 3 / 5.
    const Case cases[] = {
        {{0, -1, 0}, -pi / 2, {0, -5, 0}}, {{0, 1, 0}, pi / 2, {0, 5, 0}}, {{-1, 0, 0}, -pi, {-5, 0, 0}},
        {{0, 0, 0}, 0.0f, {5, 0, 0}},      {{3, 4, 0}, std::acos(0.6f), {3, 4, 0}},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        const Vector3 p(1, 2, 0);
        TurretShot* shot = TurretShot::launch(p, p, c.aim, 2);
        EXPECT_NEAR(shot->velocity.x, c.velocity.x, kTol);
        EXPECT_NEAR(shot->velocity.y, c.velocity.y, kTol);
        EXPECT_NEAR(shot->body.rotation.col0.x, std::cos(c.roll), kTol);
        EXPECT_NEAR(shot->body.rotation.col0.y, std::sin(c.roll), kTol);
        EXPECT_EQ(shot->damage, 150);
        EXPECT_FLOAT_EQ(shot->body.halfWidth, 1.5f);
        EXPECT_FLOAT_EQ(shot->spheres[0].radius, 0.75f);
        EXPECT_TRUE(shot->body.collidable);
    }
}

TEST(TurretShot, ImpactStepsBackAndStaysCollidable)
{
    ShipRig rig;
    TurretShot* shot = TurretShot::launch(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(1, 0, 0), 0);
    shot->body.storePrevious();
    shot->update();
    // The update has moved the bolt on, and the impact puts it back at its previous position, so
    // the flash also appears at x = 0. The second argument goes to the ship's cash.
    shot->impact(5, 7);
    EXPECT_EQ(rig.ship.cash, 7);
    EXPECT_TRUE(shot->body.dead);
    EXPECT_TRUE(shot->body.collidable);
    EXPECT_FLOAT_EQ(shot->body.position.x, 0.0f);
    EXPECT_FLOAT_EQ(shot->impactFlash.sprite.position.x, 0.0f);
    EXPECT_FALSE(shot->impactFlash.sprite.dead);
}

TEST(TurretImpact, GrowsToTwiceItsSizeThenDarkensWithoutGrowing)
{
    TurretImpact flash;
    flash.start(Vector3(0, 0, 0));
    flash.update();
    EXPECT_FLOAT_EQ(flash.sprite.halfSize, 2.0f);
    EXPECT_FLOAT_EQ(flash.sprite.colour.x, 1.0f) << "no darkening while it grows";
    // Counting starts at 1 for the growing update above. Updates 2 to 5 darken the flash and the
    // sixth ends it.
    int updates = 1;
    while (!flash.sprite.dead && updates < 20) {
        flash.update();
        ++updates;
    }
    EXPECT_EQ(updates, 6) << "four darkening updates, dead by the sixth";
    EXPECT_FLOAT_EQ(flash.sprite.halfSize, 2.0f);
}
