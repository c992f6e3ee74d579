#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/Shot.h"
#include "media/Explosion.h"
#include "world/EnemyFixture.h"
#include "world/EnemyGenerator.h"
#include "world/EnemyVolley.h"
#include "world/Ground.h"
#include "world/LevelScript.h"
#include "world/MusicCommand.h"
#include "world/ReactorEnemy.h"
#include "world/StandardEnemy.h"
#include "world/Trajectory.h"
#include "world/WaitEnemyCommand.h"

// Numbers far outside anything real, as a damaged or hostile data file may hold them: every
// conversion to an integer clamps instead of being undefined.
namespace {

class Kill : public Shot {
public:
    Kill() { damage = 1000; }
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

class HostileNumbersTest : public ::testing::Test, public EnemyFixture {
protected:
    HostileNumbersTest() { files.files["line.trj"] = trajectory(10, 40.0f, -10.0f); }

    StandardEnemy* spawn(const std::string& extra)
    {
        const std::string name = "e" + std::to_string(++spawns) + ".enn";
        files.files[name] = "trajectoire=line.trj\nmodel=enemy.lml\nspeed=1000\nlife=30\n" + extra;
        return static_cast<StandardEnemy*>(game.spawnEnemy(Vector3(-20, 0, 0), name, false));
    }

    LevelCommand* command(const std::string& line)
    {
        std::istringstream in(line + "\n");
        script = std::make_unique<LevelScript>();
        script->load(in);
        return script->commands.empty() ? nullptr : script->commands[0];
    }

    int spawns = 0;
    std::unique_ptr<LevelScript> script;
};

TEST_F(HostileNumbersTest, FloatsReadFromDefinitionsAndScriptsClampWhereTheyBecomeIntegers)
{
    struct Case {
        const char* text;
        float asFloat;  // the value as the loaders read it: finite, NaN as 0
        int asInt;      // and as a whole number
    } cases[] = {
        {"1e30", 1e30f, INT_MAX},   {"-1e30", -1e30f, INT_MIN}, {"nan", 0.0f, 0},
        {"inf", FLT_MAX, INT_MAX},  {"-inf", -FLT_MAX, INT_MIN}, {"1e39", FLT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        const std::string h = c.text;
        auto* trailed = dynamic_cast<ReactorEnemy*>(
            spawn("reactor_speed=0.4\nreactor_texture=glow.tga\nreactor_disperse=" + h + "\nreactor_burst=" + h +
                  "\nreactor_death=" + h + "\n"));
        ASSERT_NE(trailed, nullptr) << h;
        EXPECT_EQ(trailed->definition.reactorBurst, c.asInt) << h;
        EXPECT_EQ(trailed->reactor.spread, c.asFloat) << h;
        EXPECT_EQ(trailed->reactor.burst, c.asInt < 0 ? 0u : uint32_t(c.asInt)) << h;
        EXPECT_EQ(trailed->reactor.fadeStep, c.asInt < 1 ? 1u : uint32_t(c.asInt)) << h;

        auto* music = dynamic_cast<MusicCommand*>(command("music:fade:" + h));
        ASSERT_NE(music, nullptr) << h;
        EXPECT_EQ(music->milliseconds, c.asInt) << h;

        // The enemies spawned so far are on the list: a factor of 1 or more lets the script go on.
        auto* wait = dynamic_cast<WaitEnemyCommand*>(command("waitennemi:" + h));
        ASSERT_NE(wait, nullptr) << h;
        EXPECT_EQ(wait->execute(), c.asFloat >= 1.0f) << h;
    }
}

TEST_F(HostileNumbersTest, HugeExplosionSizeStaysPositive)
{
    StandardEnemy* enemy = spawn("boom_size=99999999999\nboom_nb=2\n");
    Kill shot;
    ASSERT_TRUE(enemy->takeDamage(shot));
    enemy->onDestroyed();
    ASSERT_EQ(game.explosionNodes.size(), 1u);
    auto* boom = dynamic_cast<Explosion*>(game.explosionNodes[0]);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->halfSize, float(INT_MAX));
    ASSERT_EQ(game.delayedExplosions.size(), 1u);
    EXPECT_GT(game.delayedExplosions[0].size, 0);
}

TEST_F(HostileNumbersTest, HugeCountsKeepTheirMeaning)
{
    // A stream of "all the asteroids there are" on hard is still running after its first ones.
    game.difficulty = 2;
    EnemyGenerator generator("rocks", 1.0f, 2.0f, INT_MAX, 1);
    EXPECT_TRUE(generator.execute());
    EXPECT_EQ(generator.count, INT_MAX - 1);
    EXPECT_TRUE(generator.execute());
    EXPECT_EQ(generator.count, INT_MAX - 2);

    // A gun that waits for ever on easy never fires in the first thousand steps.
    ShotDefinition slow;
    slow.delay = 0;
    slow.nbShoot = 2;
    slow.shootDelay = INT_MAX;
    int volleys = 0;
    for (int step = 0; step < 1000; ++step)
        volleys += EnemyVolley::due(slow, 1.2f) ? 1 : 0;
    EXPECT_EQ(volleys, 0);

    // A scroll speed barely above 0 gives the longest flames, as 0 does.
    ship.setFlameFade(1e-30f);
    EXPECT_EQ(ship.flameFade, 60);
}

TEST_F(HostileNumbersTest, PathTimesFarPastTheEndStayOnTheLastPoints)
{
    const std::string bytes = files.files["line.trj"];
    std::unique_ptr<Trajectory> path(
        Trajectory::read("line.trj", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    struct Case {
        float t, duration, x;
    } cases[] = {
        {1.0f, 1e-30f, -45.0f},   // a definition with a vanishing speed
        {1.0f, 1e-45f, -45.0f},
        {1e30f, 1.0f, -45.0f},
        {-1.0f, 1e-30f, 35.0f},   // before the start: halfway between the first two points
    };
    for (const Case& c : cases) {
        Vector3 position;
        Matrix3 rotation;
        path->sample(position, rotation, c.t, c.duration);
        EXPECT_FLOAT_EQ(position.x, c.x) << c.t << " / " << c.duration;
    }
}

TEST_F(HostileNumbersTest, GroundHeightsFarOffStayFinite)
{
    files.files["g/h.tga"] = std::string(18, '\0') + std::string(102 * 16, '\x40');
    std::string& header = files.files["g/h.tga"];
    header[2] = 3;
    header[12] = 102;
    header[14] = 16;
    header[16] = 8;
    files.files["g/s.seq"] = "# none\n";
    for (const char* offset : {"1e30", "-1e30", "nan", "inf"}) {
        files.files["g/g.gnd"] = std::string("height_map=g/h.tga\ndelta_z=") + offset +
                                 "\ntexture=skin.tga\ndiffuse=1:1:1\nspecular=1:1:1\nambient=1:1:1\nemissive=0:0:0\n"
                                 "back_seq=g/s.seq\n";
        Ground ground("g/g.gnd");
        for (float x : {0.0f, 1e30f, -1e30f})
            for (float z : {0.0f, 1e30f, -1e30f})
                EXPECT_TRUE(std::isfinite(ground.getHeight(x, z))) << offset << " " << x << " " << z;
    }
}

} // namespace
