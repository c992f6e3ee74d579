/*
 * Pins down the shot record: its memory layout, its constructor values and how fromEntries() fills
 * it from a map of text keys and values. A record made by the constructor and one read from an
 * empty map differ, so the two are tested apart. The other tests show keys that count only
 * together with another key, and how text becomes numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "world/ShotDefinition.h"

namespace {

using Entries = std::map<std::string, std::string>;

// 30 words of 4 bytes make 120. The offsets show that nothing is padded: the vector at 92 takes
// three floats and ends at 104, and collision at 116 is the last word. A field added, moved or
// made wider shifts those after it and breaks this test.
TEST(ShotDefinition, RecordLayoutIsThirtyWordsInOrder)
{
    EXPECT_EQ(sizeof(ShotDefinition), 120u);
    EXPECT_EQ(offsetof(ShotDefinition, type), 0u);
    EXPECT_EQ(offsetof(ShotDefinition, shootFire), 32u);
    EXPECT_EQ(offsetof(ShotDefinition, particlePeriod), 76u);
    EXPECT_EQ(offsetof(ShotDefinition, acceleration), 80u);
    EXPECT_EQ(offsetof(ShotDefinition, vector), 92u);
    EXPECT_EQ(offsetof(ShotDefinition, targetPlayer), 104u);
    EXPECT_EQ(offsetof(ShotDefinition, collision), 116u);
}

TEST(ShotDefinition, DefaultRecordFiresNothingWithUnitTiming)
{
    const ShotDefinition d;
    EXPECT_EQ(d.type, 0);
    EXPECT_EQ(d.nbShoot, 1);
    EXPECT_EQ(d.shootDelay, 1);
    EXPECT_FLOAT_EQ(d.shootSpeed, 1.0f);
    EXPECT_EQ(d.shootFire, 0);
    EXPECT_EQ(d.damage, 1);
    EXPECT_EQ(d.collision, 0);
}

// A missing key overwrites the constructor's value with 0, so nbShoot is 0 here and not 1. Two
// fields differ: targetTime becomes -1 and damage stays 1.
TEST(ShotDefinition, AbsentKeysReadAsZeroNotAsConstructorDefaults)
{
    const ShotDefinition d = ShotDefinition::fromEntries({});
    EXPECT_EQ(d.delay, 0);
    EXPECT_EQ(d.nbShoot, 0);
    EXPECT_EQ(d.shootDelay, 0);
    EXPECT_FLOAT_EQ(d.shootSpeed, 0.0f);
    EXPECT_EQ(d.shootFire, 0);
    EXPECT_EQ(d.targetTime, -1);
    EXPECT_EQ(d.damage, 1);
    EXPECT_FLOAT_EQ(d.sizeX, 0.0f);
}

// It is the presence of a key that counts, not its value: an angle of "0" still lets shoot_fire
// through. If both keys are there, angle wins and space stays 0.
TEST(ShotDefinition, ShootFireIsReadOnlyWithAngleOrSpace)
{
    struct Case { Entries entries; int shootFire; float angle; float space; };
    const Case cases[] = {
        {{{"shoot_fire", "3"}}, 0, 0.0f, 0.0f},
        {{{"shoot_fire", "3"}, {"angle", "0.2"}}, 3, 0.2f, 0.0f},
        {{{"shoot_fire", "3"}, {"space", "1.5"}}, 3, 0.0f, 1.5f},
        {{{"shoot_fire", "3"}, {"angle", "0.2"}, {"space", "1.5"}}, 3, 0.2f, 0.0f},
        {{{"shoot_fire", "1"}, {"angle", "0"}}, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const ShotDefinition d = ShotDefinition::fromEntries(c.entries);
        EXPECT_EQ(d.shootFire, c.shootFire);
        EXPECT_FLOAT_EQ(d.angle, c.angle);
        EXPECT_FLOAT_EQ(d.space, c.space);
    }
}

// One key of a pair alone is ignored. The vector is scaled to length 1, so (1, 1) becomes 1 /
// sqrt(2) = 0.7071 in each part, while the acceleration keeps its values as given.
TEST(ShotDefinition, VectorAndAccelerationNeedBothKeys)
{
    const ShotDefinition alone = ShotDefinition::fromEntries({{"vector_y", "1"}, {"accelerate_z", "0.1"}});
    EXPECT_FLOAT_EQ(alone.vector.y, 0.0f);
    EXPECT_FLOAT_EQ(alone.vector.z, 0.0f);
    EXPECT_FLOAT_EQ(alone.acceleration.z, 0.0f);

    const ShotDefinition both = ShotDefinition::fromEntries(
        {{"vector_y", "1"}, {"vector_z", "1"}, {"accelerate_y", "0.05"}, {"accelerate_z", "0.1"}});
    EXPECT_NEAR(both.vector.y, 0.7071f, 1e-4f);
    EXPECT_NEAR(both.vector.z, 0.7071f, 1e-4f);
    EXPECT_FLOAT_EQ(both.vector.x, 0.0f);
    EXPECT_FLOAT_EQ(both.acceleration.y, 0.05f);
    EXPECT_FLOAT_EQ(both.acceleration.z, 0.1f);
}

// Scaling a vector of length 0 would divide 0 by 0, and the NaN would spread to whatever is
// computed from it.
TEST(ShotDefinition, ZeroVectorStaysZeroInsteadOfNaN)
{
    const ShotDefinition d = ShotDefinition::fromEntries({{"vector_y", "0"}, {"vector_z", "0"}});
    EXPECT_FALSE(std::isnan(d.vector.y));
    EXPECT_FALSE(std::isnan(d.vector.z));
    EXPECT_FLOAT_EQ(d.vector.z, 0.0f);
}

// A word that is not known gives 3, and so does an empty one, but a missing key gives 0. The key
// is written with one l, unlike the field.
TEST(ShotDefinition, CollisionWords)
{
    const std::pair<const char*, int> cases[] = {{"aucune", 0}, {"disparais", 1}, {"explose", 2}, {"boom", 3}, {"", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ShotDefinition::fromEntries({{"colision", c.first}}).collision, c.second) << c.first;
    EXPECT_EQ(ShotDefinition::fromEntries({}).collision, 0);
}

// Whole numbers are read as far as the text makes sense and cut, not rounded: "20x" gives 20 and
// "10.9" gives 10. The sizes, speeds and rotations keep their fractions and signs.
TEST(ShotDefinition, OptionalKeysAndIntegerConversion)
{
    const ShotDefinition d = ShotDefinition::fromEntries({{"delay", "20x"}, {"nb_shoot", "3"}, {"shoot_delay", "10.9"},
        {"shoot_speed", "0.6"}, {"rotate", "0.1"}, {"accelerate_rotate", "-0.01"}, {"size_x", "0.8"},
        {"size_y", "0.4"}, {"change_size_x", "0.02"}, {"change_size_y", "0.01"}, {"target_player", "1"},
        {"target_time", "30"}, {"burst", "4"}});
    EXPECT_EQ(d.delay, 20);
    EXPECT_EQ(d.nbShoot, 3);
    EXPECT_EQ(d.shootDelay, 10);
    EXPECT_FLOAT_EQ(d.shootSpeed, 0.6f);
    EXPECT_FLOAT_EQ(d.rotate, 0.1f);
    EXPECT_FLOAT_EQ(d.accelerateRotate, -0.01f);
    EXPECT_FLOAT_EQ(d.sizeX, 0.8f);
    EXPECT_FLOAT_EQ(d.sizeY, 0.4f);
    EXPECT_FLOAT_EQ(d.changeSizeX, 0.02f);
    EXPECT_FLOAT_EQ(d.changeSizeY, 0.01f);
    EXPECT_EQ(d.targetPlayer, 1);
    EXPECT_EQ(d.targetTime, 30);
    EXPECT_EQ(d.burst, 4);
}

} // namespace
