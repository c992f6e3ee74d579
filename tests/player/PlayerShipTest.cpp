/*
 * Drives a PlayerShip through its states with a fake pad and a profile, and checks position, roll,
 * lives, bombs, weapons and material after a given number of steps. A ShipRig supplies the wiring;
 * tests set the pad's held flags or the profile, call step(), and read the ship's fields. Much of
 * the timing runs on counters, so the exact step at which a state changes is part of what is
 * checked. Profile flags that reset() reads take effect when it is called, which is why the cheat
 * tests call it again.
 */
#include "ShipRig.h"

#include <gtest/gtest.h>

TEST(PlayerShip, ResetAndConstruction)
{
    PlayerShip fresh;
    EXPECT_EQ(fresh.selfDestructTimer, 0);
    EXPECT_EQ(fresh.lives, 5);
    EXPECT_EQ(fresh.bombs, 3);
    fresh.update();  // no controller anywhere: nothing to read, nothing breaks

    ShipRig rig;
    PlayerShip& s = rig.ship;
    EXPECT_EQ(s.primary, &s.pulseGun);
    EXPECT_EQ(s.secondary, nullptr);
    EXPECT_FLOAT_EQ(s.model.position.x, -37.0f);
    EXPECT_FLOAT_EQ(s.hornetEnergy, 5.0f);
    // The children list holds pointers to the ship's own flames, not copies, so the flame settings
    // checked through s.flames are the ones the model carries.
    ASSERT_EQ(s.model.children.size(), 2u);
    EXPECT_EQ(s.model.children[0], &s.flames[0]);
    EXPECT_FLOAT_EQ(s.flames[0].position.x, -1.15f);
    EXPECT_FLOAT_EQ(s.flames[1].position.x, 1.15f);
    EXPECT_FLOAT_EQ(s.flashMaterial.shininess, 32.0f);
    EXPECT_FLOAT_EQ(s.flashMaterial.emission[0], 0.3f);
    // The model points at the mesh's material. Later tests tell whether the ship is flashing by
    // comparing this pointer with flashMaterial.
    EXPECT_EQ(s.model.material, &rig.mesh.material);
    EXPECT_TRUE(s.model.collidable);
}

TEST(PlayerShip, CheatsAtReset)
{
    struct Case {
        const char* name;
        uint8_t Profile::*flag;
        bool swarm;
        Weapon* PlayerShip::*primary;
        Weapon* PlayerShip::*secondary;
        int lives, cash, selfDestruct;
    };
    (void)sizeof(Case);
    ShipRig rig;
    PlayerShip& s = rig.ship;
    Profile& p = rig.profile;

    // cheatEnabled is the master switch: the single cheats count only while it is set. The last
    // step of this test shows it, where the weapon cheat is still on but the ship gets its pulse
    // gun back.
    p.cheatEnabled = 1;
    p.cheatAll = 1;
    s.reset();
    EXPECT_EQ(s.primary, &s.tachyonGun);
    EXPECT_EQ(s.secondary, &s.hornets);
    EXPECT_EQ(s.lives, 100);
    EXPECT_EQ(s.cash, 30000);
    EXPECT_EQ(s.selfDestructTimer, 1200);

    p.cheatAll = 0;
    p.cheatWavesTorpedoes = 1;
    p.swarmMode = 1;
    s.reset();
    EXPECT_EQ(s.primary, &s.sonicWaves);
    EXPECT_EQ(s.secondary, nullptr) << "no secondary cheat in SWARM mode";
    // The 100 lives of the previous reset are gone, so reset() starts from the defaults and
    // doesn't add to what the ship had.
    EXPECT_EQ(s.lives, 5);

    p.cheatEnabled = 0;
    s.reset();
    EXPECT_EQ(s.primary, &s.pulseGun);
}

TEST(PlayerShip, VerticalMoveAndRoll)
{
    struct Case {
        float startY;
        bool up, down;
        int steps;
        float y, roll;
    };
    // The limit is tested before a move, so a ship may end up to one step of 1.5 beyond it: from
    // -13, still above -13.6, one step lands on -14.5 and the next is refused. The roll of that
    // single move then returns to 0, as it does at the top.
    const Case cases[] = {
        {21.0f, true, false, 3, 22.5f, 0.0f},     // stops beyond the top, rolls back level
        {0.0f, true, false, 1, 1.5f, -0.06f},     // net -0.06 a step while moving
        {0.0f, true, false, 3, 4.5f, -0.18f},
        {0.0f, false, true, 2, -3.0f, 0.12f},
        {-13.0f, false, true, 2, -14.5f, 0.0f},   // bottom limit -13.6 with a ground
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rig.ship.model.position.y = c.startY;
        rig.pad.upHeld = c.up;
        rig.pad.downHeld = c.down;
        for (int i = 0; i < c.steps; ++i)
            rig.step();
        EXPECT_NEAR(rig.ship.model.position.y, c.y, 1e-4f) << c.startY << " " << c.steps;
        EXPECT_NEAR(rig.ship.roll, c.roll, 1e-5f) << c.startY << " " << c.steps;
    }
}

TEST(PlayerShip, HorizontalMoveAndFlames)
{
    struct Case {
        float startX;
        bool left, right;
        float x;
        uint32_t burst, fade;
        float speed;
    };
    // Holding both directions cancels out and leaves the flames as at rest. Moving left lowers the
    // burst to 1, moving right lowers the fade step to 46. Pushing against a side doesn't move the
    // ship but changes the flame speed to -0.8.
    const Case cases[] = {
        {0.0f, false, false, 0.0f, 2, 60, -0.5f},
        {0.0f, true, true, 0.0f, 2, 60, -0.5f},
        {0.0f, true, false, -1.5f, 1, 60, -0.5f},
        {0.0f, false, true, 1.5f, 2, 46, -0.5f},
        {30.0f, false, true, 30.0f, 2, 60, -0.8f},  // held against the side
        {-30.0f, true, false, -30.0f, 2, 60, -0.8f},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rig.ship.model.position.x = c.startX;
        rig.pad.leftHeld = c.left;
        rig.pad.rightHeld = c.right;
        rig.step();
        EXPECT_FLOAT_EQ(rig.ship.model.position.x, c.x) << c.startX << c.left << c.right;
        for (const ParticleSystem& flame : rig.ship.flames) {
            EXPECT_EQ(flame.burst, c.burst) << c.startX << c.left << c.right;
            EXPECT_EQ(flame.fadeStep, c.fade) << c.startX << c.left << c.right;
            EXPECT_FLOAT_EQ(flame.speed, c.speed) << c.startX << c.left << c.right;
        }
    }
}

// The fade takes one of three values and isn't interpolated: 60 up to at least 0.6, 50 at 1 and 40
// at 3. A negative speed counts like standing still.
TEST(PlayerShip, FlameFadeFollowsScrollSpeed)
{
    PlayerShip ship;
    const std::pair<float, int> cases[] = {{0.0f, 60}, {-1.0f, 60}, {1.0f, 50}, {0.5f, 60}, {3.0f, 40}, {0.6f, 60}};
    for (const auto& c : cases) {
        ship.setFlameFade(c.first);
        EXPECT_EQ(ship.flameFade, c.second) << c.first;
    }
}

TEST(PlayerShip, HitDeathRespawnAndImmunity)
{
    ShipRig rig;
    PlayerShip& s = rig.ship;
    // On difficulty 0 a hit doesn't lower the weapons, so only the death sequence itself is seen.
    rig.profile.difficulty = 0;
    s.bombs = 4;
    s.hit();
    EXPECT_EQ(s.lives, 4);
    EXPECT_EQ(s.mode, PlayerShip::kDying);
    EXPECT_TRUE(s.model.hidden);
    EXPECT_FALSE(s.model.collidable);
    EXPECT_TRUE(s.flames[0].dead && s.flames[1].dead);

    // 21 dying steps, then the fly-in from the start position.
    for (int i = 0; i < 20; ++i) {
        rig.step();
        EXPECT_EQ(s.mode, PlayerShip::kDying) << i;
    }
    // The test steps the ship without the pass that removes dead children, so the list is emptied
    // by hand. Otherwise the count of 2 after the respawn would say nothing about the flames being
    // attached again.
    s.model.children.clear();  // the root pass dropped the dead flames
    rig.step();
    EXPECT_EQ(s.mode, PlayerShip::kFlyIn);
    EXPECT_EQ(s.bombs, 5);
    EXPECT_FLOAT_EQ(s.model.position.x, -37.0f);

    // The fly-in moves one unit a step, from -37 to -26 in 11 steps. Its counter runs upwards; on
    // the last step it is replaced by the 70 steps of immunity, which are counted down.
    for (int i = 1; i <= 11; ++i) {
        rig.step();
        EXPECT_FALSE(s.model.hidden);
        EXPECT_EQ(s.mode, i < 11 ? PlayerShip::kFlyIn : PlayerShip::kPlay) << i;
        EXPECT_EQ(s.model.material == &s.flashMaterial, i % 2 == 0) << "blinks on even counts " << i;
    }
    EXPECT_FLOAT_EQ(s.model.position.x, -26.0f);
    EXPECT_EQ(s.model.children.size(), 2u) << "flames attached again";
    EXPECT_TRUE(s.model.collidable);
    EXPECT_EQ(s.stateCounter, 70);

    // 70 play steps of blinking immunity; the flash shows on even counts.
    for (int i = 1; i <= 70; ++i) {
        rig.step();
        EXPECT_EQ(s.stateCounter, 70 - i);
        // At i = 70 the counter is 0, which is even, yet the normal material must be back. Without
        // the i < 70 part the test would expect a ship that keeps flashing.
        EXPECT_EQ(s.model.material == &s.flashMaterial, i < 70 && (70 - i) % 2 == 0) << i;
    }
}

// A ship with lives left would start its fly-in on the 21st step; 40 steps go well past that, so
// staying in kDying shows that zero lives block the respawn.
TEST(PlayerShip, LastLifeStaysDying)
{
    ShipRig rig;
    rig.ship.lives = 1;
    rig.ship.hit();
    for (int i = 0; i < 40; ++i)
        rig.step();
    EXPECT_EQ(rig.ship.mode, PlayerShip::kDying);
    EXPECT_EQ(rig.ship.lives, 0);
}

// The same fly-in serves for the start of a stage. With skipInvulnerability set it neither blinks
// nor leaves a countdown, so play begins with the counter at 0 and the ship can be hit at once.
TEST(PlayerShip, StageStartFlyInWithoutBlinking)
{
    ShipRig rig;
    PlayerShip& s = rig.ship;
    s.mode = PlayerShip::kFlyIn;
    s.skipInvulnerability = 1;
    s.stateCounter = 0;
    s.model.position = Vector3(-25, 4, 0);
    for (int i = 1; i <= 11; ++i) {
        rig.step();
        EXPECT_NE(s.model.material, &s.flashMaterial) << i;
    }
    EXPECT_EQ(s.mode, PlayerShip::kPlay);
    EXPECT_EQ(s.stateCounter, 0);
    EXPECT_FLOAT_EQ(s.model.position.x, -14.0f);

    // A counter already past 10 ends the fly-in after one step.
    s.mode = PlayerShip::kFlyIn;
    s.stateCounter = 30;
    rig.step();
    EXPECT_EQ(s.mode, PlayerShip::kPlay);
}

// One hit costs one level, taken from the higher of the two weapons. A tie goes to the secondary
// (3/3 becomes 3/2), the primary pays when nothing else is fitted, and level 1 is the floor.
// Difficulty 0 and SWARM mode leave both weapons alone.
TEST(PlayerShip, HitLowersTheHigherWeapon)
{
    struct Case {
        int difficulty;
        bool swarm;
        int primaryLevel, secondaryLevel;  // secondary -1: none fitted
        int primaryAfter, secondaryAfter;
    };
    const Case cases[] = {
        {1, false, 3, 3, 3, 2}, {1, false, 3, -1, 2, -1}, {1, false, 1, 1, 1, 1}, {2, false, 2, 4, 2, 3},
        {2, false, 5, 1, 4, 1}, {0, false, 3, 3, 3, 3},   {1, true, 3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        ShipRig rig;
        rig.profile.difficulty = c.difficulty;
        rig.profile.swarmMode = c.swarm;
        PlayerShip& s = rig.ship;
        s.primary->level = c.primaryLevel;
        if (c.secondaryLevel > 0) {
            s.setSecondaryWeapon(1);
            s.secondary->level = c.secondaryLevel;
        }
        s.hit();
        EXPECT_EQ(s.primary->level, c.primaryAfter) << c.primaryLevel << "/" << c.secondaryLevel;
        // A missing secondary is read as -1, which matches the table and avoids going through a
        // null pointer.
        EXPECT_EQ(s.secondary ? s.secondary->level : -1, c.secondaryAfter) << c.primaryLevel << "/" << c.secondaryLevel;
    }
}

// The timer falls by one a step, from 1200 to 200 after 1000 steps. The step that brings it to 0
// is still played; the next one destroys the ship and takes all 100 cheat lives at once.
TEST(PlayerShip, SelfDestructWithCheatAll)
{
    ShipRig rig;
    rig.profile.cheatEnabled = 1;
    rig.profile.cheatAll = 1;
    rig.ship.reset();
    // The controller and the mode are set again after the additional reset, so that the countdown
    // runs in normal play.
    rig.ship.controller = &rig.pad;
    rig.ship.mode = PlayerShip::kPlay;
    for (int i = 1; i <= 1200; ++i) {
        rig.step();
        ASSERT_EQ(rig.ship.mode, PlayerShip::kPlay) << i;
        if (i == 1000) {
            EXPECT_EQ(rig.ship.selfDestructTimer, 200);
        }
    }
    rig.step();
    EXPECT_EQ(rig.ship.mode, PlayerShip::kDying);
    EXPECT_EQ(rig.ship.lives, 0);
}

// Holding the button gives one bomb every 30 steps, starting at once, until the stock of 3 is used
// up.
TEST(PlayerShip, BombSpacingAndStock)
{
    ShipRig rig;
    PlayerShip& s = rig.ship;
    rig.pad.bombHeld = true;
    std::vector<int> launches;
    for (int i = 1; i <= 70; ++i) {
        const int before = s.bombs;
        rig.step();
        if (s.bombs < before)
            launches.push_back(i);
    }
    EXPECT_EQ(launches, (std::vector<int>{1, 31, 61}));
    EXPECT_EQ(s.bombs, 0);
    // With the timer cleared, the empty stock is the one thing left that can hold the next bomb
    // back.
    s.bombTimer = 0;
    rig.step();
    EXPECT_EQ(s.bombTimer, 0) << "no stock, no bomb";

    ShipRig infinite;
    infinite.profile.cheatEnabled = 1;
    infinite.profile.cheatInfiniteBombs = 1;
    infinite.pad.bombHeld = true;
    infinite.step();
    EXPECT_EQ(infinite.ship.bombs, 3);
    // The stock doesn't change with infinite bombs, so the running timer is the sign that a bomb
    // was launched.
    EXPECT_EQ(infinite.ship.bombTimer, 59);
}

// A burst spends the whole units of the gauge and keeps the fraction: 4.5 gains 0.01, pays 4 and
// leaves 0.51. One to five units buy 3, 8, 12, 18 and 24 steps, and the timer shows one less
// because the first step is already used. Below a full unit nothing happens: 0.97 becomes 0.99 and
// waits, while 0.99 becomes 1.01 and fires.
TEST(PlayerShip, SwarmBurstByGauge)
{
    struct Case {
        float energy;
        int timerAfterFirstStep;
        float energyAfter;
    };
    // The gauge gains its step's energy (fire not held) before the bomb button is read.
    const Case cases[] = {{5.0f, 23, 0.0f}, {4.5f, 17, 0.51f}, {3.0f, 11, 0.015f}, {2.0f, 7, 0.02f},
                          {1.5f, 2, 0.52f}, {0.97f, 0, 0.99f}, {0.99f, 2, 0.01f}};
    for (const Case& c : cases) {
        ShipRig rig;
        rig.profile.swarmMode = 1;
        rig.ship.hornetEnergy = c.energy;
        rig.pad.bombHeld = true;
        rig.ship.update();
        EXPECT_EQ(rig.ship.bombTimer, c.timerAfterFirstStep) << c.energy;
        EXPECT_NEAR(rig.ship.hornetEnergy, c.energyAfter, 1e-4f) << c.energy;
        EXPECT_EQ(rig.ship.bombs, 3) << "SWARM mode never uses the stock";
    }
}

// The gauge fills more slowly the fuller it is, by 0.02, 0.015 or 0.01 an update, and by half of
// that while fire is held. It is capped at 5, so 4.995 + 0.01 gives 5.0.
TEST(PlayerShip, HornetEnergyGain)
{
    struct Case {
        float energy;
        bool fire;
        float after;
    };
    const Case cases[] = {{2.0f, false, 2.02f},  {2.0f, true, 2.01f},  {3.5f, false, 3.515f},
                          {3.5f, true, 3.5075f}, {4.995f, false, 5.0f}, {4.5f, true, 4.505f}};
    for (const Case& c : cases) {
        ShipRig rig;
        rig.ship.hornetEnergy = c.energy;
        rig.pad.fireHeld = c.fire;
        rig.ship.update();
        EXPECT_NEAR(rig.ship.hornetEnergy, c.after, 1e-5f) << c.energy << " " << c.fire;
    }
}

// The exit has two parts. A low ship climbs with a banked roll while it starts to move forward;
// once high enough it levels out and speeds up. Setting y to 5 by hand jumps to the second part,
// where one step covers 2.85 - 0.75 = 2.1 instead of 0.75.
TEST(PlayerShip, StageExit)
{
    ShipRig rig;
    PlayerShip& s = rig.ship;
    s.startStageExit();
    s.model.position = Vector3(0, 0, 0);
    rig.step();
    EXPECT_NEAR(s.model.position.y, 0.975f, 1e-5f);
    EXPECT_NEAR(s.model.position.x, 0.75f, 1e-5f);
    EXPECT_NEAR(s.roll, -0.096f, 1e-5f);
    s.model.position.y = 5.0f;
    rig.step();
    EXPECT_NEAR(s.model.position.x, 2.85f, 1e-5f);
    EXPECT_FLOAT_EQ(s.roll, 0.0f);
    EXPECT_EQ(s.flames[0].fadeStep, 30u);
}
