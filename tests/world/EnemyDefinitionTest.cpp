/*
 * Turns small tables of text keys and values into EnemyDefinition objects and checks the resulting
 * fields, with a fake asset source standing in for real files. Tests start from one valid table,
 * add or remove keys where needed, and pass it to fromEntries. The fake returns prepared data and
 * logs each request, so two tests can also assert which assets were asked for and in what order. A
 * definition keeps a pointer to the fake's trajectory, so the fake has to outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/EnemyDefinition.h"
#include "world/Trajectory.h"

namespace {

using Entries = std::map<std::string, std::string>;

// Answers asset requests from tables and records their order.
class FakeAssets : public EnemyAssets {
public:
    FakeAssets()
    {
        // The factor of 2 and the speed entry of 100 in base() give round numbers: their product
        // is the expected duration of 200. No test here reads a position, so all ten points can
        // sit at the origin.
        path.speedFactor = 2.0f;
        path.controlPoints.assign(10, Vector3(0.0f, 0.0f, 0.0f));
        path.keyFrames.resize(10);
        // The type is not set here, so a type of 4 seen later must come from the type word;
        // shootFire 3 shows that values of the shot file survive.
        ShotDefinition fan;
        fan.shootFire = 3;
        fan.angle = 0.2f;
        shots["shots/fan.shoot"] = fan;
    }
    Trajectory* trajectory(const std::string& name) override
    {
        log.push_back("trajectory " + name);
        return &path;
    }
    ShotDefinition shotDefinition(const std::string& name) override
    {
        log.push_back("shot " + name);
        // operator[] adds a default ShotDefinition for an unknown name, so a misspelt path in a
        // test gives an empty shot and no error.
        return shots[name];
    }
    void fetchMesh(const std::string& name) override { log.push_back("mesh " + name); }
    void fetchTexture(const std::string& name) override { log.push_back("texture " + name); }
    void fetchSound(const std::string& name) override { log.push_back("sound " + name); }

    Trajectory path;
    std::map<std::string, ShotDefinition> shots;
    std::vector<std::string> log;
};

// Numbers are given as text because fromEntries does the parsing. The speed entry is required: the
// last test removes it and expects a throw.
Entries base() { return {{"trajectoire", "traj/line.trj"}, {"model", "meshes/drone.lml"}, {"speed", "100"}}; }

TEST(EnemyDefinition, DurationAndEndTimeFollowTheTrajectory)
{
    FakeAssets assets;
    Entries e = base();
    e["life"] = "30";
    e["points"] = "150";
    e["cash"] = "20";
    const EnemyDefinition d = EnemyDefinition::fromEntries("drone.enn", e, assets);
    EXPECT_FLOAT_EQ(d.duration, 200.0f);
    // The end time lies 2.1 times 20 before the duration, 200 - 42 = 158; 20 equals the duration
    // divided by the ten path points.
    EXPECT_NEAR(d.endTime, 200.0f - 20.0f * 2.1f, 1e-4f);
    EXPECT_EQ(d.life, 30);
    EXPECT_EQ(d.points, 150);
    EXPECT_EQ(d.cash, 20);
    EXPECT_EQ(d.trajectory, &assets.path);
    EXPECT_EQ(d.model, "meshes/drone.lml");
    EXPECT_EQ(assets.log, (std::vector<std::string>{"trajectory traj/line.trj", "mesh meshes/drone.lml"}));
}

TEST(EnemyDefinition, DefaultsOfAbsentKeys)
{
    FakeAssets assets;
    const EnemyDefinition d = EnemyDefinition::fromEntries("e.enn", base(), assets);
    EXPECT_EQ(d.deathType, 0);
    EXPECT_EQ(d.boomCount, 1);
    EXPECT_FLOAT_EQ(d.boomSize, 7.0f);
    // The wave is on unless a table says otherwise, which is why a KeyRules case has to pass
    // wave_on 0 to switch it off.
    EXPECT_EQ(d.waveOn, 1);
    EXPECT_FLOAT_EQ(d.waveSpeed, 0.35f);
    EXPECT_FLOAT_EQ(d.waveFade, 0.06f);
    EXPECT_EQ(d.waveTexture, "");
    EXPECT_FLOAT_EQ(d.reactorSpeed, 0.0f);
    EXPECT_FLOAT_EQ(d.reactorDeath, 7.0f);
    EXPECT_EQ(d.reactorBurst, 1);
    for (int g = 0; g < EnemyDefinition::kGuns; ++g) {
        EXPECT_EQ(d.shots[g].shootFire, 0);
        EXPECT_EQ(d.shotTextures[g], "");
    }
}

TEST(EnemyDefinition, KeyRules)
{
    // A plain function pointer accepts only lambdas without captures, so a check sees nothing but
    // the definition it is given.
    struct Case { Entries keys; void (*check)(const EnemyDefinition&); };
    // The reactor position counts only as a full triple: x and y without z leave x at 0. Gun
    // coordinates are read one by one. boom_size 7.9 and reactor_burst 3.7 are expected to lose
    // their fraction, while reactor_death 9.6 keeps it.
    const Case cases[] = {
        {{{"reactor_pos_x", "1"}, {"reactor_pos_y", "2"}},
         [](const EnemyDefinition& d) { EXPECT_FLOAT_EQ(d.reactorPosition.x, 0.0f); }},
        {{{"reactor_pos_x", "1"}, {"reactor_pos_y", "2"}, {"reactor_pos_z", "3"}},
         [](const EnemyDefinition& d) { EXPECT_FLOAT_EQ(d.reactorPosition.z, 3.0f); EXPECT_FLOAT_EQ(d.reactorPosition.x, 1.0f); }},
        {{{"boom_size", "7.9"}}, [](const EnemyDefinition& d) { EXPECT_FLOAT_EQ(d.boomSize, 7.0f); }},
        {{{"reactor_burst", "3.7"}}, [](const EnemyDefinition& d) { EXPECT_EQ(d.reactorBurst, 3); }},
        {{{"death_type", "fall_slow"}}, [](const EnemyDefinition& d) { EXPECT_EQ(d.deathType, 1); }},
        {{{"death_type", "fall"}}, [](const EnemyDefinition& d) { EXPECT_EQ(d.deathType, 0); }},
        {{{"wave_on", "0"}, {"wave_tex", "ring.tga"}, {"wave_speed", "0.5"}, {"wave_fade", "0.1"}, {"boom_nb", "4"}},
         [](const EnemyDefinition& d) {
             EXPECT_EQ(d.waveOn, 0);
             EXPECT_EQ(d.waveTexture, "ring.tga");
             EXPECT_FLOAT_EQ(d.waveSpeed, 0.5f);
             EXPECT_FLOAT_EQ(d.waveFade, 0.1f);
             EXPECT_EQ(d.boomCount, 4);
         }},
        {{{"gun_coord_x", "1"}, {"gun_coord_z", "2"}, {"gun_coord_y2", "-1"}, {"gun_coord_x3", "4"}},
         [](const EnemyDefinition& d) {
             // The first gun's coordinate keys carry no number and later ones do: gun_coord_x
             // fills index 0, gun_coord_y2 index 1, gun_coord_x3 index 2.
             EXPECT_FLOAT_EQ(d.gunOffsets[0].x, 1.0f);
             EXPECT_FLOAT_EQ(d.gunOffsets[0].z, 2.0f);
             EXPECT_FLOAT_EQ(d.gunOffsets[1].y, -1.0f);
             EXPECT_FLOAT_EQ(d.gunOffsets[2].x, 4.0f);
         }},
        {{{"reactor_speed", "0.3"}, {"reactor_disperse", "0.2"}, {"reactor_death", "9.6"}, {"reactor_texture", "glow.tga"}},
         [](const EnemyDefinition& d) {
             EXPECT_FLOAT_EQ(d.reactorSpeed, 0.3f);
             EXPECT_FLOAT_EQ(d.reactorDisperse, 0.2f);
             EXPECT_FLOAT_EQ(d.reactorDeath, 9.6f);
             EXPECT_EQ(d.reactorTexture, "glow.tga");
         }},
    };
    for (const Case& c : cases) {
        FakeAssets assets;
        Entries e = base();
        // insert() never replaces a key that is already there, so a case that listed speed, model
        // or trajectoire would be ignored without a word.
        e.insert(c.keys.begin(), c.keys.end());
        c.check(EnemyDefinition::fromEntries("e.enn", e, assets));
    }
}

TEST(EnemyDefinition, GunKeysAreReadOnlyWithTheirShotFile)
{
    FakeAssets assets;
    Entries e = base();
    // Keys count guns from 1 and arrays from 0, so shoot2 comes back as shots[1].
    e["shoot2"] = "shots/fan.shoot";
    e["texture_shoot2"] = "shots/ball.tga";
    e["shoot2type"] = "orientable";
    e["shoot2sound"] = "sounds/enemy_fire1.wav";
    e["texture_shoot1"] = "shots/other.tga"; // gun 1 has no shot file
    e["shoot1type"] = "accelerate";
    const EnemyDefinition d = EnemyDefinition::fromEntries("e.enn", e, assets);
    EXPECT_EQ(d.shots[0].type, 0);
    EXPECT_EQ(d.shotTextures[0], "");
    EXPECT_EQ(d.shots[1].type, 4);
    EXPECT_EQ(d.shots[1].shootFire, 3);
    EXPECT_EQ(d.shotTextures[1], "shots/ball.tga");
    EXPECT_EQ(d.shotSounds[1], "sounds/enemy_fire1.wav");
    // The whole order is fixed: the gun's texture, then its shot file, then its sound.
    // shots/other.tga is missing from the log, so ignored keys cause no fetch either.
    EXPECT_EQ(assets.log, (std::vector<std::string>{"trajectory traj/line.trj", "mesh meshes/drone.lml",
                              "texture shots/ball.tga", "shot shots/fan.shoot", "sound sounds/enemy_fire1.wav"}));
}

TEST(EnemyDefinition, ShotTypeWords)
{
    // The word laser is not a known type and falls back to 0, the same value as basic.
    const std::pair<const char*, int> cases[] = {{"basic", 0}, {"accelerate", 1}, {"resizable", 2}, {"spinning", 3},
        {"orientable", 4}, {"plasma", 5}, {"solid", 6}, {"acceleratehoming", 7}, {"orientablehoming", 8},
        {"spinninghoming", 9}, {"laser", 0}};
    for (const auto& c : cases) {
        FakeAssets assets;
        Entries e = base();
        e["shoot3"] = "shots/fan.shoot";
        e["shoot3type"] = c.first;
        EXPECT_EQ(EnemyDefinition::fromEntries("e.enn", e, assets).shots[2].type, c.second) << c.first;
    }
}

TEST(EnemyDefinition, PathWithoutDurationIsRejected)
{
    FakeAssets assets;
    Entries e = base();
    e.erase("speed");
    // The exception is a std::string, which a handler for std::exception would not catch.
    EXPECT_THROW(EnemyDefinition::fromEntries("e.enn", e, assets), std::string);
}

} // namespace
