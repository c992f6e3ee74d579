/*
 * Checks what collecting a bonus does to the ship, and how a bonus is built and moves. The first
 * test sets up a ship for each case, collects one bonus and compares weapons, cash, bombs and
 * energy afterwards. The second builds each kind from a known random draw and playfield, then
 * follows a single update.
 */
#include "ShipRig.h"
#include "player/Bonus.h"
#include "world/GameState.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Bonus, RewardsByKind)
{
    struct Case {
        const char* name;
        int kind;
        bool swarm;
        int primaryLevel;
        int secondaryCode;  // -1: none fitted
        int secondaryLevel;
        int bombs;
        float energy;
        // after
        int primaryAfter, secondaryCodeAfter, secondaryLevelAfter, cashAfter, bombsAfter;
        float energyAfter;
        bool bombLaunched;
    };
    // A weapon at its top level, 7 for the primary and 5 for the secondary, pays cash instead. In
    // swarm mode a secondary bonus changes nothing and a bomb bonus refills the energy, here from
    // 1.5 to 5, while cash is paid as usual. With five bombs in stock the extra one is launched at
    // once.
    const Case cases[] = {
        {"primary up", kBonusPrimary, false, 3, -1, 0, 3, 5, 4, -1, 0, 0, 3, 5, false},
        {"primary at 7 pays", kBonusPrimary, false, 7, -1, 0, 3, 5, 7, -1, 0, 500, 3, 5, false},
        {"secondary fits missiles", kBonusSecondary, false, 1, -1, 0, 3, 5, 1, 0, 1, 0, 3, 5, false},
        {"secondary up", kBonusSecondary, false, 1, 2, 2, 3, 5, 1, 2, 3, 0, 3, 5, false},
        {"secondary at 5 pays", kBonusSecondary, false, 1, 2, 5, 3, 5, 1, 2, 5, 350, 3, 5, false},
        {"secondary in swarm", kBonusSecondary, true, 1, -1, 0, 3, 5, 1, -1, 0, 0, 3, 5, false},
        {"cash250", kBonusCash250, false, 1, -1, 0, 3, 5, 1, -1, 0, 250, 3, 5, false},
        {"cash500", kBonusCash500, false, 1, -1, 0, 3, 5, 1, -1, 0, 500, 3, 5, false},
        {"cash1000", kBonusCash1000, true, 1, -1, 0, 3, 5, 1, -1, 0, 1000, 3, 5, false},
        {"bomb", kBonusBomb, false, 1, -1, 0, 4, 5, 1, -1, 0, 0, 5, 5, false},
        {"bomb with full stock", kBonusBomb, false, 1, -1, 0, 5, 5, 1, -1, 0, 0, 5, 5, true},
        {"bomb in swarm", kBonusBomb, true, 1, -1, 0, 5, 1.5f, 1, -1, 0, 0, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipRig rig;
        PlayerShip& s = rig.ship;
        rig.profile.swarmMode = c.swarm;
        s.primary->level = c.primaryLevel;
        if (c.secondaryCode >= 0) {
            // Fitting comes before setting the level, because the secondary pointer is null until
            // a weapon is fitted.
            s.setSecondaryWeapon(c.secondaryCode);
            s.secondary->level = c.secondaryLevel;
        }
        s.bombs = c.bombs;
        s.hornetEnergy = c.energy;
        Bonus bonus(c.kind);
        bonus.collect();
        EXPECT_TRUE(bonus.core.dead);
        EXPECT_FALSE(bonus.core.collidable);
        EXPECT_EQ(s.primary->level, c.primaryAfter);
        // A code of -1 means that the ship must still have no secondary weapon at all.
        if (c.secondaryCodeAfter < 0) {
            EXPECT_EQ(s.secondary, nullptr);
        } else {
            ASSERT_NE(s.secondary, nullptr);
            EXPECT_EQ(s.secondary->code(), c.secondaryCodeAfter);
            EXPECT_EQ(s.secondary->level, c.secondaryLevelAfter);
        }
        EXPECT_EQ(s.cash, c.cashAfter);
        EXPECT_EQ(s.bombs, c.bombsAfter);
        EXPECT_FLOAT_EQ(s.hornetEnergy, c.energyAfter);
        EXPECT_EQ(s.bombTimer, c.bombLaunched ? 60 : 0);
        // The ring hands out slot 1 first on a fresh rig, so a bomb launched by the bonus is found
        // there.
        EXPECT_EQ(!SmartBomb::pool()[1].sprite.dead, c.bombLaunched);
    }
}

TEST(Bonus, LayersSizesAndDrift)
{
    struct Case {
        int kind;
        float core, middle, outer, sphere;
        const char* texture;
    };
    // All sizes follow the core: the middle is 1.6 times, the outer layer 5/3 and the sphere 1.5
    // times its half size. For cash250 that is 0.75 giving 1.2, 1.25 and 1.125.
    const Case cases[] = {
        {kBonusCash250, 0.75f, 1.2f, 1.25f, 1.125f, "bonuscash1000.tga"},
        {kBonusCash500, 1.5f, 2.4f, 2.5f, 2.25f, "bonuscash1000.tga"},
        {kBonusCash1000, 2.25f, 3.6f, 3.75f, 3.375f, "bonuscash1000.tga"},
        {kBonusPrimary, 1.5f, 2.4f, 2.5f, 2.25f, "bonusprimary.tga"},
        {kBonusBomb, 1.5f, 2.4f, 2.5f, 2.25f, "bonusbomb.tga"},
    };
    for (const Case& c : cases) {
        // The constructor draws the height between the two playfield limits, so the generator and
        // both limits must be set before the bonus is built. The first draw gives y of about -13.6
        // + 0.04 = -13.56.
        Random::reset();
        gPlayfieldTop = 22.0f;
        gPlayfieldBottom = -13.6f;
        Bonus bonus(c.kind);
        EXPECT_FLOAT_EQ(bonus.core.halfWidth, c.core) << c.kind;
        EXPECT_FLOAT_EQ(bonus.middle.halfHeight, c.middle) << c.kind;
        EXPECT_FLOAT_EQ(bonus.outer.halfWidth, c.outer) << c.kind;
        ASSERT_EQ(bonus.spheres.size(), 1u);
        EXPECT_FLOAT_EQ(bonus.spheres[0].radius, c.sphere) << c.kind;
        // The core points at the bonus's own sphere list and does not hold a copy.
        EXPECT_EQ(bonus.core.collisionSpheres, &bonus.spheres);
        EXPECT_TRUE(bonus.core.collidable);
        EXPECT_EQ(bonus.core.bucket, 8u);
        EXPECT_EQ(bonus.outer.bucket, 8u);
        ASSERT_EQ(bonus.core.children.size(), 2u);
        EXPECT_EQ(bonus.core.children[0], &bonus.outer) << "the outer layer is attached first";
        EXPECT_EQ(bonus.core.children[1], &bonus.middle);
        EXPECT_FLOAT_EQ(bonus.core.position.x, 38.0f);
        // The first draw of the generator is 41: y = -13.6 + 35.6 x 41 / 32767.
        EXPECT_NEAR(bonus.core.position.y, -13.6f + 35.6f * 41.0f / 32767.0f, 1e-4f);
        EXPECT_FLOAT_EQ(bonus.core.previousPosition.y, bonus.core.position.y);

        bonus.update();
        EXPECT_FLOAT_EQ(bonus.core.position.x, 37.5f);
        // One update moves the bonus 0.5 to the left and turns the two layers by 0.15 in opposite
        // directions.
        EXPECT_NEAR(bonus.outer.rotation.col0.y, -std::sin(0.15f), 1e-5f);
        EXPECT_NEAR(bonus.middle.rotation.col0.y, std::sin(0.15f), 1e-5f);
    }
}
