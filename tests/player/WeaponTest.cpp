/*
 * Checks the weapons on a bare PlayerShip, with no rig, controller or game. The cases write weapon
 * fields directly and read back prices, ratings and counters, so they pin down the table built
 * into the ship, what reset() restores, how fire() counts towards a salvo and how weapon codes
 * select a slot. Codes count from 0 separately for primary and secondary weapons, so the same code
 * names a different weapon in each slot.
 */
#include "player/PlayerShip.h"

#include <gtest/gtest.h>

TEST(Weapon, TableValues)
{
    PlayerShip ship;
    // One expected table line per weapon. In these rows the rating goes with the tier: tier 0
    // rates 1, tier 1 rates 4 and tier 2 rates 10.
    struct Row {
        Weapon* weapon;
        const char* name;
        int kind, maxLevel, period, tier;
        Vector3 mount;
        int price, upgrade, code, rating;
    };
    const Row rows[] = {
        {&ship.pulseGun, "PULSE GUN", 0, 7, 2, 0, {0, 0, 4.5f}, 1000, 300, 0, 1},
        {&ship.mk2MachineGun, "MK2 MACHINE GUN", 0, 7, 1, 1, {0, 0, 4.5f}, 5200, 1200, 1, 4},
        {&ship.photonCannon, "PHOTON CANNON", 0, 7, 2, 1, {0, -0.25f, 4.0f}, 4000, 1050, 2, 4},
        {&ship.tachyonGun, "TACHYON GUN", 0, 7, 2, 2, {0, 0, 4.5f}, 17200, 2700, 3, 10},
        {&ship.sonicWaves, "SONIC WAVES", 0, 7, 1, 2, {0, 0, 4.5f}, 18700, 2700, 4, 10},
        {&ship.heatSeekerMissiles, "HEAT SEEKER MISSILES", 1, 5, 30, 0, {0, 0, 4.5f}, 1000, 400, 0, 1},
        {&ship.sideShoot, "SIDE SHOOT", 1, 5, 4, 1, {0, 0, 0}, 4400, 1000, 1, 4},
        {&ship.automaticTurret, "AUTOMATIC TURRET", 1, 5, 2, 1, {0, 0, 0}, 8300, 1350, 2, 4},
        {&ship.plasmaTorpedoes, "PLASMA TORPEDOES", 1, 5, 30, 2, {0, 0, 0}, 22500, 4000, 3, 10},
        {&ship.hornets, "HORNETS", 1, 5, 25, 2, {0, 0, -2.5f}, 21000, 4000, 4, 10},
    };
    for (const Row& row : rows) {
        Weapon& w = *row.weapon;
        SCOPED_TRACE(row.name);
        // Built with the table already, before any ship reset.
        EXPECT_EQ(w.name, row.name);
        EXPECT_EQ(w.kind, row.kind);
        EXPECT_EQ(w.maxLevel(), row.maxLevel);
        EXPECT_EQ(w.period, row.period);
        EXPECT_EQ(w.tier, row.tier);
        EXPECT_EQ(w.code(), row.code);
        EXPECT_EQ(w.rating(), row.rating);
        EXPECT_FLOAT_EQ(w.mount.x, row.mount.x);
        EXPECT_FLOAT_EQ(w.mount.y, row.mount.y);
        EXPECT_FLOAT_EQ(w.mount.z, row.mount.z);
        // getPrice() depends on the current level, getBuyPrice() does not: the pulse gun costs
        // 1000 at level 1 and 300 at levels 2 to 7, while its buy price stays 1000.
        for (int level = 1; level <= row.maxLevel; ++level) {
            w.level = level;
            EXPECT_EQ(w.getPrice(), level == 1 ? row.price : row.upgrade) << level;
            EXPECT_EQ(w.getBuyPrice(), row.price) << level;
            EXPECT_EQ(w.level, level) << "getBuyPrice restores the level";
        }
    }
}

TEST(Weapon, ResetRestoresTableLevelCounterAndClassFields)
{
    PlayerShip ship;
    // Each field gets a value other than the one expected after reset(), so a field that reset()
    // missed would show up below.
    ship.pulseGun.level = 6;
    ship.pulseGun.counter = 1;
    ship.pulseGun.period = 9;
    ship.pulseGun.spread = 3.0f;
    ship.mk2MachineGun.side = -1;
    ship.mk2MachineGun.alternate = true;
    ship.photonCannon.sweep = 0.4f;
    ship.photonCannon.sweepUp = false;
    ship.tachyonGun.alternate = true;
    ship.sideShoot.frontTurn = true;
    ship.sideShoot.upperMuzzle = Vector3(9, 9, 9);
    ship.hornets.side = true;
    ship.plasmaTorpedoes.period = 15;
    ship.reset();
    EXPECT_EQ(ship.pulseGun.level, 1);
    EXPECT_EQ(ship.pulseGun.counter, 0);
    EXPECT_EQ(ship.pulseGun.period, 2);
    EXPECT_FLOAT_EQ(ship.pulseGun.spread, 1.25f);
    EXPECT_EQ(ship.mk2MachineGun.side, 1);
    EXPECT_FALSE(ship.mk2MachineGun.alternate);
    EXPECT_FLOAT_EQ(ship.photonCannon.sweep, 0.0f);
    EXPECT_TRUE(ship.photonCannon.sweepUp);
    EXPECT_FALSE(ship.tachyonGun.alternate);
    EXPECT_FALSE(ship.sideShoot.frontTurn);
    EXPECT_FLOAT_EQ(ship.sideShoot.upperMuzzle.y, 2.0f);
    EXPECT_FALSE(ship.hornets.side);
    EXPECT_EQ(ship.plasmaTorpedoes.period, 30);
}

namespace {

// The steps (1-based) on which the counter wraps while fire is held.
std::vector<int> salvoSteps(Weapon& weapon, int steps)
{
    std::vector<int> salvos;
    const Matrix3 frame;
    const Matrix4 world;
    for (int i = 1; i <= steps; ++i) {
        weapon.fire(frame, world, frame, world);
        if (weapon.counter == 0)
            salvos.push_back(i);
    }
    return salvos;
}

} // namespace

TEST(Weapon, FireGatingByPeriod)
{
    PlayerShip ship;
    EXPECT_EQ(salvoSteps(ship.mk2MachineGun, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(salvoSteps(ship.hornets, 50), (std::vector<int>{25, 50}));
    // Nine steps at period 4 wrap at 4 and 8 and leave the count at 1, so the next call wraps on
    // its third step.
    EXPECT_EQ(salvoSteps(ship.sideShoot, 9), (std::vector<int>{4, 8}));
    // Releasing fire keeps the count: three more presses after one wrap at 4 and 8 continue at 12.
    EXPECT_EQ(salvoSteps(ship.sideShoot, 3), (std::vector<int>{3}));
}

TEST(Weapon, TorpedoPeriodFollowsTheLevel)
{
    PlayerShip ship;
    // Entry 0 is unused, so the level itself is the index.
    const int expected[6] = {0, 30, 30, 15, 15, 15};
    for (int level = 1; level <= 5; ++level) {
        ship.plasmaTorpedoes.level = level;
        ship.plasmaTorpedoes.counter = 0;
        // Only the level was changed, so fire() has to pick up the matching period. Thirty steps
        // cover the longest period, which keeps front() off an empty list.
        EXPECT_EQ(salvoSteps(ship.plasmaTorpedoes, 30).front(), expected[level]) << level;
    }
}

TEST(Weapon, FirepowerAddsRatings)
{
    PlayerShip ship;
    ship.reset();
    EXPECT_EQ(ship.getFirepower(), 1);
    // Pulse gun 1 plus automatic turret 4 gives 5; tachyon gun and hornets below give 10 + 10.
    ship.setSecondaryWeapon(2);
    EXPECT_EQ(ship.getFirepower(), 5);
    ship.setPrimaryWeapon(3);
    ship.setSecondaryWeapon(4);
    EXPECT_EQ(ship.getFirepower(), 20);
    // Valid codes run from 0 to 4 in both slots, so -1 and 5 lie just outside either end.
    ship.setSecondaryWeapon(-1);
    ship.setPrimaryWeapon(5);
    EXPECT_EQ(ship.primary, &ship.tachyonGun) << "unknown codes leave the slot";
    EXPECT_EQ(ship.secondary, &ship.hornets);
}
