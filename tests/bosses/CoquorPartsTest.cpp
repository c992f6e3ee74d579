/*
 * Covers the third boss at the level of its parts: how it is built, the volleys, mines, beams and
 * shock rings it launches, and how those behave on their own. A test forces the boss into a script
 * state by writing state, stepCounter and phaseCounter just before a firing step, advances once
 * and inspects the new tail of enemyShots. Mines, beams and rings are also built directly and
 * stepped with tick, which refreshes the world transform before update. Collision tests first
 * place a vulnerable ship, since an invulnerable one would hide a hit.
 */
#include <algorithm>
#include <cmath>

#include "CoquorRig.h"
#include "world/BillboardShot.h"
#include "world/ResizableShot.h"

namespace {

class CoquorParts : public CoquorRig {
protected:
    // The ship parked at a point and made hittable.
    void shipAt(const Vector3& at)
    {
        Node* node = ship->getNode();
        node->position = at;
        // The tests read the ship's worldPosition straight afterwards to place mines and rings on
        // it, so the transform cannot wait for the next world pass.
        node->updateTransform();
        game->playerInvulnerable = 0;
    }

    // An actor's own step as the game runs it: world transform, then its update.
    static void tick(Actor& actor, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            actor.getNode()->updateWorld();
            actor.update();
        }
    }

    template <class T> std::vector<T*> listed() const
    {
        // The search goes by type alone and keeps list order. A dead actor still counts until
        // purgeDead has removed it.
        std::vector<T*> out;
        for (Actor* a : game->enemyShots)
            if (T* t = dynamic_cast<T*>(a))
                out.push_back(t);
        return out;
    }
};

TEST_F(CoquorParts, BuiltTheSameOnEveryDifficulty)
{
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        CoquorBoss boss(d);
        EXPECT_EQ(boss.hitPoints, 6000000);
        EXPECT_EQ(boss.getPoints(), 100000);
        EXPECT_EQ(boss.getCash(), 10000);
        EXPECT_TRUE(boss.isCounted());
        EXPECT_TRUE(boss.isTargetable());
        EXPECT_TRUE(Same(boss.body.position, Vector3(-15.0f, 30.0f, 0.0f)));
        EXPECT_EQ(boss.body.alpha, 0.0f);
        EXPECT_TRUE(boss.body.collidable) << "the mesh brings its spheres";
        // Nose (+z) along world +x.
        EXPECT_NEAR(boss.body.rotation.col2.x, 1.0f, 1e-6f);
        // Only the engine flames hang on the body at first; the main gun's glow joins the children
        // once a firing state needs it.
        EXPECT_EQ(boss.body.children, (std::vector<Node*>{&boss.leftEngineFlame, &boss.rightEngineFlame}));
        EXPECT_EQ(boss.bigShot.sizeX, 2.0f);
        EXPECT_EQ(boss.plasmaRayShot.sizeX, 1.6f);
        ASSERT_NE(boss.body.material, nullptr);
        EXPECT_EQ(boss.body.material->specular[0], 0.6f);
        EXPECT_EQ(boss.body.material->shininess, 32.0f);
    }
}

// Preloading may fill caches, here three enemy definitions and the boss mesh, but must leave no
// enemy, no spawn count and no extra root node in the running game.
TEST_F(CoquorParts, PreloadLeavesTheGameUntouched)
{
    const size_t roots = game->roots.size();
    CoquorBoss::preload();
    EXPECT_TRUE(game->enemies.empty());
    EXPECT_EQ(game->spawned, 0);
    EXPECT_EQ(game->roots.size(), roots);
    EXPECT_EQ(game->enemyDefinitions.size(), 3u);
    EXPECT_TRUE(meshes.meshes.count("coquor.lml"));
}

TEST_F(CoquorParts, TrigunVolleyFliesInThePlaneWithTheDifficultysAcceleration)
{
    const float low[3] = {0.1f, 0.15f, 0.2f};
    const float high[3] = {0.15f, 0.2f, 0.25f};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        enter(d);
        CoquorBoss& boss = spawn();
        // Turned half-way through the loop, so the gun points lie off the plane.
        boss.body.rotation.setIdentity();
        boss.body.rotation.rotateY(1.5707964f);
        boss.body.rotation.rotateX(-1.0f);
        boss.body.updateTransform();
        boss.velocity = Vector3(0.5f, 0.3f, 0.0f);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(mode);
            const size_t before = game->enemyShots.size();
            boss.fireTrigun(mode);
            ASSERT_EQ(game->enemyShots.size(), before + 3);
            const Vector3 expected = mode == 1 ? Vector3(1.5f, 0.3f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
            const float accel[3] = {high[d], low[d], low[d]};
            const Vector3 local[3] = {{0, -2, 13}, {0, 0, 11}, {0, -4, 11}};
            for (int i = 0; i < 3; ++i) {
                auto* shot = dynamic_cast<BillboardShot*>(game->enemyShots[before + i]);
                ASSERT_NE(shot, nullptr);
                EXPECT_TRUE(Same(shot->velocity, expected));
                EXPECT_TRUE(Same(shot->acceleration, Vector3(accel[i], 0.0f, 0.0f)));
                const Vector3 world = boss.body.world.transform(local[i]);
                // Proves the turned gun point really lies off the play plane; otherwise the check
                // for z = 0 below would pass without any flattening.
                EXPECT_NE(world.z, 0.0f);
                EXPECT_TRUE(Same(shot->billboard.position, Vector3(world.x, world.y, 0.0f)));
            }
        }
    }
}

TEST_F(CoquorParts, RearVolleysAndPlasmaPairLeaveFromTheScript)
{
    enter(2);
    CoquorBoss& boss = spawn();
    // State 21 fires five rows every 10 steps on hard; state 9 adds a growing pair to each volley.
    boss.state = 21;
    // The step raises the counter to 10 before the script looks at it, so this single step is a
    // firing one.
    boss.stepCounter = 9;
    boss.phaseCounter = 0;
    const size_t before = game->enemyShots.size();
    step();
    ASSERT_EQ(game->enemyShots.size(), before + 5);
    const Vector3 velocities[5] = {{-1, 0, 0}, {-0.85f, 0.25f, 0}, {-0.85f, -0.25f, 0}, {-0.6f, 0.4f, 0}, {-0.6f, -0.4f, 0}};
    for (int i = 0; i < 5; ++i) {
        auto* shot = dynamic_cast<BillboardShot*>(game->enemyShots[before + i]);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Same(shot->velocity, velocities[i]));
        EXPECT_TRUE(Same(shot->acceleration, Vector3(-0.2f, 0.0f, 0.0f)));
        EXPECT_EQ(shot->billboard.position.z, 0.0f);
    }

    boss.state = 9;
    boss.stepCounter = 9;
    const size_t pairBefore = game->enemyShots.size();
    step();
    ASSERT_EQ(game->enemyShots.size(), pairBefore + 5);
    // The first three new shots are the ordinary volley. The growing pair is added after it, at
    // offsets 3 and 4.
    for (int i = 3; i < 5; ++i) {
        auto* plasma = dynamic_cast<ResizableShot*>(game->enemyShots[pairBefore + i]);
        ASSERT_NE(plasma, nullptr);
        EXPECT_TRUE(Same(plasma->velocity, Vector3(1.0f, 0.0f, 0.0f)));
        EXPECT_TRUE(Same(plasma->acceleration, Vector3(0.25f, 0.0f, 0.0f)));
    }
}

// Within 100 steps beams are due at 50 and 100 on easy, 40 and 80 on normal, and 30, 60 and 90 on
// hard. On each of those steps the glow must stand at its full size for the difficulty.
TEST_F(CoquorParts, GlowSizeAndBeamPeriodFollowTheDifficulty)
{
    const float glow[3] = {3.0f, 4.5f, 6.0f};
    const int period[3] = {50, 40, 30};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        enter(d);
        CoquorBoss& boss = spawn();
        boss.state = 18;
        boss.stepCounter = 0;
        boss.phaseCounter = 0;
        std::vector<int> beams;
        for (int n = 1; n <= 100; ++n) {
            step();
            if (freshBeams()) {
                beams.push_back(n);
                EXPECT_EQ(boss.mainGunGlow.halfWidth, glow[d]);
            }
        }
        std::vector<int> expected;
        for (int n = period[d]; n <= 100; n += period[d])
            expected.push_back(n);
        EXPECT_EQ(beams, expected);
        EXPECT_NE(std::find(boss.body.children.begin(), boss.body.children.end(), &boss.mainGunGlow),
                  boss.body.children.end());
    }
}

// Each state gets three steps, so a part switched off by one can be wanted again by the next
// before it has left the child list. Adding it a second time would make the body walk the same
// node twice.
TEST_F(CoquorParts, RevivedPartsAreNeverListedTwice)
{
    CoquorBoss& boss = spawn();
    // Hard: state 16 hands over to 18 while the flare it just switched off may still be a child.
    for (int s : {16, 18, 19, 22}) {
        boss.state = s;
        boss.stepCounter = 0;
        boss.phaseCounter = 0;
        for (int i = 0; i < 3; ++i)
            step();
    }
    std::vector<Node*> children = boss.body.children;
    // Sorting a copy brings equal pointers together, so adjacent_find catches duplicates wherever
    // they stood and the body keeps its own order.
    std::sort(children.begin(), children.end());
    EXPECT_EQ(std::adjacent_find(children.begin(), children.end()), children.end());
}

// Each random value has its own range, so swapping two draws would change where things appear for
// a given seed.
TEST_F(CoquorParts, RandomDrawsAreTakenInTheirOrder)
{
    CoquorBoss& boss = spawn();
    boss.body.updateTransform();
    // Reseeds, records the next n numbers, then reseeds again, so the update that follows draws
    // exactly the recorded ones.
    auto draws = [](int n) {
        Random::reset(7);
        std::vector<int> r;
        for (int i = 0; i < n; ++i)
            r.push_back(Random::next());
        Random::reset(7);
        return r;
    };
    // Field mine (normal: every 7 steps): y, then x, then the countdown.
    boss.state = 6;
    // The update raises this to 105, a multiple of 7, which makes the mine due.
    boss.stepCounter = 104;
    std::vector<int> r = draws(3);
    // The boss is updated directly and not through a game step, so no other actor can take a
    // number in between.
    boss.update();
    std::vector<BossMine*> mines = listed<BossMine>();
    ASSERT_EQ(mines.size(), 1u);
    // The ranges are x from 40 to 59, y from -15 to 20 and a countdown from 40 to 59 steps.
    EXPECT_TRUE(Same(mines[0]->centre.position,
                     Vector3(static_cast<float>(40 + r[1] % 20), static_cast<float>(r[0] % 36 - 15), 0.0f)));
    EXPECT_EQ(mines[0]->countdown, 40 + r[2] % 20);

    // Dropped mine while rising: downward speed a first, then the drag b.
    boss.state = 20;
    boss.stepCounter = 8;
    boss.velocity = Vector3(0.0f, 0.5f, 0.0f);
    r = draws(2);
    boss.update();
    mines = listed<BossMine>();
    ASSERT_EQ(mines.size(), 2u);
    // The speed runs from 0.1 to 0.298 and the drag from 0.02 to 0.049. The minus sign sends the
    // mine down, against the boss's rise.
    EXPECT_EQ(mines[1]->velocity.y, -(0.1f + 0.002f * static_cast<float>(r[0] % 100)));
    EXPECT_EQ(mines[1]->acceleration.x, -(0.02f + 0.001f * static_cast<float>(r[1] % 30)));

    // Death explosion: y offset first, then x.
    boss.state = 22;
    boss.stepCounter = 99;
    boss.velocity = Vector3();
    boss.body.position = Vector3(20.0f, 10.0f, 0.0f);
    r = draws(2);
    const auto taken = explosionsDuring([&] { boss.update(); });
    ASSERT_EQ(taken.size(), 1u);
    // Around the boss at (20, 10) the explosion lands at x from 5 to 34 and y from 0 to 19.
    EXPECT_TRUE(Same(taken[0]->position, Vector3(5.0f + static_cast<float>(r[1] % 30), static_cast<float>(r[0] % 20), 0.0f)));
}

// With a countdown of 1 the first update bursts the mine. The blast is an actor among the enemy
// shots and takes no sprite from the explosion pool.
TEST_F(CoquorParts, MineBurstsIntoOneStarBlastWithItsSoundAlone)
{
    BossMine* mine = BossMine::create(Vector3(10, 5, 0), Vector3(-0.5f, 0, 0), Vector3(-0.025f, 0, 0), 1);
    game->addHostileActor(mine);
    // Starting from 0 makes the value of 20 afterwards the trace of this burst's sound and of
    // nothing earlier.
    game->explosionSoundCounter = 0;
    const auto sprites = explosionsDuring([&] { mine->update(); });
    EXPECT_TRUE(sprites.empty());
    EXPECT_EQ(game->explosionSoundCounter, 20) << "one explosion sound";
    EXPECT_TRUE(mine->centre.dead);
    const auto blasts = listed<StarBoom>();
    ASSERT_EQ(blasts.size(), 1u);
    // The mine moves by its old velocity first, 10 - 0.5 = 9.5, and then accelerates to -0.525.
    // The blast inherits that velocity, with a tenth of it as acceleration.
    EXPECT_EQ(blasts[0]->flash.position.x, 9.5f);
    EXPECT_TRUE(Same(blasts[0]->velocity, Vector3(-0.525f, 0.0f, 0.0f)));
    EXPECT_TRUE(Same(blasts[0]->acceleration, Vector3(-0.0525f, 0.0f, 0.0f)));
}

TEST_F(CoquorParts, MineBladesCloseInAndItsGlowPulses)
{
    BossMine mine(Vector3(), Vector3(), Vector3(), 40);
    const float factor[4] = {1.2f, 1.4f, 1.9f, 2.1f};
    float highest = 0.0f;
    float lowest = 1.0f;
    for (int i = 1; i <= 39; ++i) {
        tick(mine);
        // The first five steps are left out, so the extremes describe the running pulse and not
        // its start.
        if (i > 5) {
            highest = std::max(highest, mine.glow);
            lowest = std::min(lowest, mine.glow);
        }
    }
    ASSERT_EQ(mine.countdown, 1);
    for (int i = 0; i < 4; ++i) {
        // With one step of countdown left the blades are barely wider than 0.8: from 0.818 for
        // factor 1.2 to 0.8315 for 2.1.
        EXPECT_NEAR(mine.petals[i].halfWidth, 0.8f + 0.015f * factor[i], 1e-5f);
        EXPECT_EQ(mine.petals[i].halfHeight, mine.petals[i].halfWidth);
    }
    EXPECT_NEAR(mine.centre.halfWidth, 0.03f + mine.glow + 0.7f, 1e-5f);
    EXPECT_NEAR(highest, 0.77f, 1e-3f);
    EXPECT_LE(lowest, 0.07f);
    // Each step turns a blade by its rate times the time lived: 0.05 + 0.10 + ... + 1.95 = 39 rate units.
    const float spin[4] = {0.12f, 0.2f, -0.13f, -0.21f};
    for (int i = 0; i < 4; ++i) {
        // Comparing cosine and sine ignores whole turns, which matters as the fastest blade has
        // gone 39 times 0.21, about 8.2 radians, more than a full circle.
        EXPECT_NEAR(mine.petals[i].rotation.col0.x, std::cos(39.0f * spin[i]), 2e-3f) << i;
        EXPECT_NEAR(mine.petals[i].rotation.col0.y, std::sin(39.0f * spin[i]), 2e-3f) << i;
    }
    EXPECT_FALSE(mine.centre.dead);
}

TEST_F(CoquorParts, MineTouchingTheShipVanishesWithoutABlast)
{
    shipAt(Vector3(0, 0, 0));
    const int lives = ship->lives;
    // Forty steps of countdown rule out a burst of its own, so only the contact can have ended the
    // mine.
    BossMine* mine = BossMine::create(ship->getNode()->worldPosition, Vector3(), Vector3(), 40);
    game->addHostileActor(mine);
    game->checkCollisions();
    EXPECT_TRUE(mine->centre.dead);
    EXPECT_EQ(ship->lives, lives - 1);
    // The mine's dead flag is read before this call, because the purge takes the mine out of the
    // game.
    game->purgeDead();
    EXPECT_TRUE(listed<StarBoom>().empty());
    EXPECT_TRUE(listed<BossMine>().empty());
}

// The beam's seven spheres form a tree: entry 0 encloses all, 1 and 2 are the halves, 3 and 4 lie
// under the right half, 5 and 6 under the left. They must be rebuilt as the beam widens, or hits
// would lag behind the picture.
TEST_F(CoquorParts, BeamTreeWidensAndTheBeamLivesTwentySixSteps)
{
    ShotDefinition record;
    record.sizeX = 3.0f;
    record.sizeY = 1.5f;
    record.changeSizeX = 0.6f;
    CoquorBeam beam(Vector3(0, 0, 1), Vector3(6, 0, 0), record, "boss3_main_gun.tga");
    struct Sphere {
        float x, r;
    };
    auto check = [&beam](const Sphere (&table)[7]) {
        // A failed size check leaves only this lambda, but it keeps the loop below from reading
        // past a shorter list.
        ASSERT_EQ(beam.collision.size(), 7u);
        ASSERT_EQ(beam.node.collisionSpheres, &beam.collision);
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(beam.collision[i].centre.x, table[i].x, 1e-5f) << i;
            EXPECT_EQ(beam.collision[i].centre.y, 0.0f);
            EXPECT_NEAR(beam.collision[i].radius, table[i].r, 1e-5f) << i;
        }
    };
    // At width 3 the outer leaves sit at 3 / 2 = 1.5 and the inner ones at 3 / 6 = 0.5. At width
    // 3.6 the same divisions give 1.8 and 0.6.
    check({{0, 3}, {1.5f, 1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}, {-1.5f, 1.5f}, {-0.5f, 1.5f}});
    tick(beam);
    EXPECT_TRUE(Same(beam.node.position, Vector3(6, 0, 1)));
    // W = 3.6 now; the middle spheres shrink to a third, the leaves keep the half height.
    check({{0, 3.6f}, {1.2f, 1.2f}, {-1.2f, 1.2f}, {1.8f, 1.5f}, {0.6f, 1.5f}, {-1.8f, 1.5f}, {-0.6f, 1.5f}});

    for (int age = 2; age <= 25; ++age) {
        tick(beam);
        ASSERT_FALSE(beam.node.dead) << age;
        EXPECT_TRUE(beam.node.collidable);
    }
    // The beam is almost dark by its 25th step yet can still be hit; it dies on the 26th.
    EXPECT_LT(beam.node.colour.x, 0.2f);
    tick(beam);
    EXPECT_TRUE(beam.node.dead);
}

TEST_F(CoquorParts, FadingBeamStillHurtsAndGoesOn)
{
    CoquorBoss& boss = spawn();
    CoquorBeam* beam = CoquorBeam::create(Vector3(0, 0, 0), Vector3(0, 0, 0), boss.bigShot, "boss3_main_gun.tga");
    game->addHostileActor(beam);
    for (int i = 0; i < 22; ++i)
        tick(*beam);
    ASSERT_LT(beam->node.colour.x, 1.0f);
    // A sixth of the half width is the centre of an inner leaf sphere, so the ship is certainly
    // inside the beam.
    shipAt(beam->node.worldPosition + Vector3(beam->node.halfWidth / 6.0f, 0, 0));
    const int lives = ship->lives;
    game->checkCollisions();
    EXPECT_EQ(ship->lives, lives - 1);
    EXPECT_FALSE(beam->node.dead);
}

// Collisions are checked on every step with a vulnerable ship at the ring's centre, so a single
// step on which the ring could hurt would cost a life and show.
TEST_F(CoquorParts, ShockRingGrowsFadesAndNeverCollides)
{
    shipAt(Vector3(0, 0, 0));
    const int lives = ship->lives;
    GunShockwave* ring = GunShockwave::create(ship->getNode()->worldPosition, 3);
    game->addHostileActor(ring);
    int steps = 0;
    // Checking collisions does not purge the dead, so the ring can still be read after its last
    // step. The bound of 40 stops the loop if it never dies.
    while (!ring->node.dead && steps < 40) {
        tick(*ring);
        ++steps;
        game->checkCollisions();
    }
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(ring->node.halfWidth, 70.0f);
    EXPECT_EQ(ring->node.halfHeight, 70.0f);
    EXPECT_EQ(ship->lives, lives);
}

}  // namespace
