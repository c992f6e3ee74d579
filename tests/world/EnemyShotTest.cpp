/*
 * Flies the enemy shot classes for a few steps and checks how each one moves, turns, grows,
 * steers, leaves the play area and lays out its collision spheres. Shots are mostly built directly
 * and stepped by hand, world transform before update, so expected positions can be worked out
 * exactly. Other tests go through game.fireEnemyShot, which may refuse a shot, and through
 * hitGround, whose effect depends on the collision kind. Homing shots read the definition's
 * acceleration differently: y is the steering step and z the top speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "world/AccelerateHomingShot.h"
#include "world/BillboardShot.h"
#include "world/EnemyFixture.h"
#include "world/OrientableHomingShot.h"
#include "world/OrientableShot.h"
#include "world/ResizableShot.h"
#include "world/SpinningHomingShot.h"
#include "world/SpinningShot.h"

namespace {

class EnemyShotTest : public ::testing::Test, public EnemyFixture {
protected:
    // One game step for a shot of its own: the world transform first, then its update.
    static void step(Actor& shot, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // The order matters: update() may test the world position, which therefore still holds
            // the place where the shot stood before this step's move.
            shot.getNode()->updateWorld();
            shot.update();
        }
    }

    static ShotDefinition sized(float w, float h, int type = 1)
    {
        ShotDefinition d;
        d.type = type;
        // These are half extents: a size of 1 gives a billboard whose halfWidth is 1.
        d.sizeX = w;
        d.sizeY = h;
        return d;
    }

    Vector3 shipAt(float x, float y)
    {
        ship.getNode()->position = Vector3(x, y, 0.0f);
        // Setting the position alone does not refresh the world position that is returned here, so
        // the transform is updated first.
        ship.getNode()->updateTransform();
        return ship.getNode()->worldPosition;
    }
};

TEST_F(EnemyShotTest, EachClassMovesByItsOwnRule)
{
    ShotDefinition d = sized(1.0f, 1.0f);
    d.changeSizeX = 0.5f;
    d.changeSizeY = 0.25f;
    d.rotate = 0.1f;
    d.accelerateRotate = 0.05f;
    d.acceleration = Vector3(0.0f, 0.0f, 5.0f); // homing: top speed 5, no steering step
    const Vector3 at(0, 0, 0), v(-1, 0, 0), acc(0, 0.5f, 0);

    BillboardShot plain(at, v, acc, d, "shot.tga");
    // Step one moves to (-1, 0) and then raises the velocity to (-1, 0.5); step two moves to (-2,
    // 0.5) and leaves (-1, 1). Accelerating before the move would have given y = 1.5.
    step(plain, 2);
    EXPECT_NEAR(plain.billboard.position.x, -2.0f, 1e-6f);
    EXPECT_NEAR(plain.billboard.position.y, 0.5f, 1e-6f); // accelerated after the first move
    EXPECT_NEAR(plain.velocity.y, 1.0f, 1e-6f);
    // A plain shot ignores the size changes in the definition, while the resizable one below
    // applies them once a step: 1 + 2 * 0.5 = 2 and 1 + 2 * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(plain.billboard.halfWidth, 1.0f);

    ResizableShot growing(at, v, acc, d, "shot.tga");
    step(growing, 2);
    EXPECT_FLOAT_EQ(growing.billboard.halfWidth, 2.0f);
    EXPECT_FLOAT_EQ(growing.billboard.halfHeight, 1.5f);
    EXPECT_NEAR(growing.billboard.position.y, 0.5f, 1e-6f);

    SpinningShot spinning(at, v, Vector3(), d, "shot.tga");
    step(spinning, 2);
    // Turned by 0.1 then 0.15 on top of the leftward facing (none: moving left).
    EXPECT_NEAR(std::atan2(spinning.billboard.rotation.col0.y, spinning.billboard.rotation.col0.x), 0.25f, 1e-5f);
    // The spin grows after it has been applied: 0.1 and 0.15 were used, and 0.2 waits for the next
    // step.
    EXPECT_NEAR(spinning.spin, 0.2f, 1e-6f);

    OrientableShot orientable(at, Vector3(-1, 1, 0), acc, d, "shot.tga");
    step(orientable);
    // Velocity now (-1, 1.5): faces along it, the left edge leading.
    EXPECT_NEAR(std::atan2(orientable.billboard.rotation.col0.y, orientable.billboard.rotation.col0.x),
                std::atan(1.5f / -1.0f), 1e-5f);

    for (Actor* homing : std::initializer_list<Actor*>{
             new AccelerateHomingShot(at, v, acc, d, "shot.tga"), new OrientableHomingShot(at, v, acc, d, "shot.tga"),
             new SpinningHomingShot(at, v, acc, d, "shot.tga")}) {
        // The list holds raw pointers, so each shot is given an owner as its turn comes.
        std::unique_ptr<Actor> owned(homing);
        step(*homing, 2);
        // No acceleration; with no steering left the speed stays (step 0).
        EXPECT_NEAR(homing->getNode()->position.x, -2.0f, 1e-6f);
        // The acceleration passed to the constructor has y = 0.5, so staying at 0 shows that
        // homing shots do not use it.
        EXPECT_NEAR(homing->getNode()->position.y, 0.0f, 1e-6f);
    }
}

TEST_F(EnemyShotTest, BoxTestUsesThePositionBeforeTheStepExceptForHomingShots)
{
    // The play area reaches 60 to either side and 40 up and down, limits included. Both shots
    // start half a unit inside and move one unit out, so only the moment of the test decides which
    // one dies in the first step.
    const ShotDefinition d = sized(1.0f, 1.0f);
    BillboardShot plain(Vector3(59.5f, 0, 0), Vector3(1, 0, 0), Vector3(), d, "shot.tga");
    AccelerateHomingShot homing(Vector3(59.5f, 0, 0), Vector3(1, 0, 0), Vector3(), d, "shot.tga");
    step(plain);
    step(homing);
    EXPECT_EQ(plain.billboard.dead, 0);  // it stood at 59.5
    EXPECT_EQ(homing.billboard.dead, 1); // it moved to 60.5
    step(plain);
    EXPECT_EQ(plain.billboard.dead, 1);

    const Vector3 inside[] = {Vector3(60, 40, 0), Vector3(-60, -40, 0)};
    // These shots have no velocity, so the limits are tested without the order of move and test
    // playing a part.
    for (const Vector3& p : inside) {
        BillboardShot edge(p, Vector3(), Vector3(), d, "shot.tga");
        step(edge);
        EXPECT_EQ(edge.billboard.dead, 0) << p.x << "," << p.y;
    }
    const Vector3 outside[] = {Vector3(60.1f, 0, 0), Vector3(-60.1f, 0, 0), Vector3(0, 40.1f, 0), Vector3(0, -40.1f, 0)};
    for (const Vector3& p : outside) {
        BillboardShot gone(p, Vector3(), Vector3(), d, "shot.tga");
        step(gone);
        EXPECT_EQ(gone.billboard.dead, 1) << p.x << "," << p.y;
    }
}

TEST_F(EnemyShotTest, SphereLayoutsFollowTheQuadShape)
{
    struct Case { float w, h; int cls; size_t spheres; float rootRadius; };
    // Width and height are half extents. At 3 x 1 the long side is at least twice the short one,
    // so the quad is split: root and two halves make 3 spheres, four quarters more make 7. At 3 x
    // 2 the ratio is 1.5 and one sphere of the larger half extent does.
    const Case cases[] = {
        {3, 1, 1, 1, 1.0f}, // plain: the smaller half extent
        {3, 1, 2, 7, 3.0f}, // resizable, twice as wide as tall: root, halves, quarters
        {3, 2, 2, 1, 3.0f},
        {3, 1, 3, 3, 3.0f}, // spinning: root and halves
        {2, 2, 3, 1, 2.0f},
        {4, 1, 4, 7, 4.0f}, // orientable as resizable
    };
    for (const Case& c : cases) {
        const ShotDefinition d = sized(c.w, c.h);
        std::unique_ptr<BillboardShot> shot;
        // The class is chosen by cls and not by the definition's type, which stays 1 in this loop.
        if (c.cls == 1) shot.reset(new BillboardShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga"));
        if (c.cls == 2) shot.reset(new ResizableShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga"));
        if (c.cls == 3) shot.reset(new SpinningShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga"));
        if (c.cls == 4) shot.reset(new OrientableShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga"));
        // Construction alone does not prepare collision here; the shots built by hand need this
        // call.
        shot->setupCollision();
        // Stops the test on a wrong size, before spheres[0] is read.
        ASSERT_EQ(shot->spheres.size(), c.spheres) << c.w << "x" << c.h << " class " << c.cls;
        EXPECT_FLOAT_EQ(shot->spheres[0].radius, c.rootRadius);
        // The node points into the shot's own vector, so the shot must not be moved or copied
        // while the node is in use.
        EXPECT_EQ(shot->billboard.collisionSpheres, &shot->spheres);
        EXPECT_EQ(shot->billboard.collidable, 1);
    }

    // Wide resizable shot: halves at +-w/2 (R/2), then quarters; the first growth step rewrites them
    // from the new half width alone (root 2w/3, halves +-w/3).
    ShotDefinition d = sized(3.0f, 1.0f, 2);
    d.changeSizeX = 0.6f;
    ResizableShot wide(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga");
    wide.setupCollision();
    EXPECT_FLOAT_EQ(wide.spheres[1].centre.x, 1.5f);
    EXPECT_FLOAT_EQ(wide.spheres[1].radius, 1.5f);
    EXPECT_FLOAT_EQ(wide.spheres[4].centre.x, 0.5f);
    EXPECT_FLOAT_EQ(wide.spheres[6].centre.x, -0.5f);
    // The quad grows first, from 3 to 3.6, and the spheres follow: root 2 * 3.6 / 3 = 2.4, halves
    // at 1.2 either way, one quarter at 1.8 and a quarter radius of 3.6 / 6 = 0.6. The root is
    // thus smaller than the 3 it had before the growth.
    step(wide);
    EXPECT_NEAR(wide.spheres[0].radius, 2.4f, 1e-5f);
    EXPECT_NEAR(wide.spheres[1].centre.x, 1.2f, 1e-5f);
    EXPECT_NEAR(wide.spheres[2].centre.x, -1.2f, 1e-5f);
    EXPECT_NEAR(wide.spheres[3].centre.x, 1.8f, 1e-5f);
    EXPECT_NEAR(wide.spheres[5].radius, 0.6f, 1e-5f);
}

TEST_F(EnemyShotTest, GrowingQuadFacesSoItsLeftEdgeLeads)
{
    const ShotDefinition d = sized(1.0f, 1.0f, 2);
    ResizableShot right(Vector3(), Vector3(1, 0, 0), Vector3(), d, "shot.tga");
    // Moving right needs a half turn, since an unturned quad leads with its left edge. The
    // previous rotation must match from the start, or the first frame would hold a turn that never
    // happened.
    EXPECT_NEAR(right.billboard.rotation.col0.x, -1.0f, 1e-5f);
    EXPECT_NEAR(right.billboard.previousRotation.col0.x, -1.0f, 1e-5f);
    ResizableShot up(Vector3(), Vector3(0, 1, 0), Vector3(), d, "shot.tga");
    // Straight up is an exception: the quad stays unturned.
    EXPECT_FLOAT_EQ(up.billboard.rotation.col0.x, 1.0f);
    ResizableShot left(Vector3(), Vector3(-1, -1, 0), Vector3(), d, "shot.tga");
    // Moving down and left turns the quad by an eighth of a circle, 0.7853982, which points its
    // left edge along (-1, -1).
    EXPECT_NEAR(std::atan2(left.billboard.rotation.col0.y, left.billboard.rotation.col0.x), 0.7853982f, 1e-5f);
}

TEST_F(EnemyShotTest, HomingShotsSteerThenSpeedUpAlongTheirHeading)
{
    shipAt(-20.0f, 10.0f);
    ShotDefinition d = sized(1.0f, 1.0f, 7);
    d.acceleration = Vector3(0.0f, 0.1f, 0.5f); // steering step 0.1, top speed 0.5
    // With -1 the shot does not steer at all, so only the speeding up along its heading is seen.
    d.targetTime = -1;
    AccelerateHomingShot never(Vector3(), Vector3(-0.2f, 0, 0), Vector3(), d, "shot.tga");
    step(never);
    EXPECT_NEAR(never.velocity.x, -0.22f, 1e-6f); // grows by 10 % along x only
    EXPECT_FLOAT_EQ(never.velocity.y, 0.0f);
    step(never, 20);
    // The speed gains a tenth each step, 0.2, 0.22, 0.242 and so on, and passes 0.5 on the tenth
    // step at about 0.519. The last gain starts below 0.5, so the result stays under 0.55 plus
    // rounding.
    EXPECT_GE(std::fabs(never.velocity.x), 0.5f);
    EXPECT_LT(std::fabs(never.velocity.x), 0.56f); // stops growing once it reaches the top speed

    d.targetTime = 3;
    AccelerateHomingShot steering(Vector3(), Vector3(0, 0, 0), Vector3(), d, "shot.tga");
    // Each of the three steps adds 0.1 per axis toward the ship at (-20, 10), even from a
    // standstill; the fourth step then grows -0.3 by a tenth to -0.33.
    step(steering, 3);
    EXPECT_NEAR(steering.velocity.x, -0.3f, 1e-6f); // toward the ship on both axes
    EXPECT_NEAR(steering.velocity.y, 0.3f, 1e-6f);
    EXPECT_EQ(steering.steering.stepsLeft, 0);
    step(steering, 1);
    EXPECT_NEAR(steering.velocity.x, -0.33f, 1e-6f); // steering over: speeds up along the heading
}

TEST_F(EnemyShotTest, FireEnemyShotFiltersDepthScalesSpeedAndBuildsByType)
{
    game.difficulty = 2;
    ShotDefinition d = sized(1.0f, 1.0f, 1);
    d.collision = 2;
    const size_t before = game.enemyShots.size();
    game.fireEnemyShot(Vector3(0, 0, 3.0f), Vector3(-1, 0, 0), Vector3(), d, "shot.tga");
    // A depth of 3 is refused and 2.5 accepted, so the limit lies between them.
    EXPECT_EQ(game.enemyShots.size(), before);
    game.fireEnemyShot(Vector3(0, 0, 2.5f), Vector3(-1, 0, 0), Vector3(), d, "shot.tga");
    ASSERT_EQ(game.enemyShots.size(), before + 1);
    auto* shot = dynamic_cast<BillboardShot*>(game.enemyShots.back());
    ASSERT_NE(shot, nullptr);
    // Difficulty 2 makes the shot a fifth faster than the velocity passed in.
    EXPECT_FLOAT_EQ(shot->velocity.x, -1.2f);
    EXPECT_EQ(shot->collisionKind, 2);
    // Firing has already set up the collision spheres, unlike in the tests that build shots
    // directly.
    EXPECT_EQ(shot->spheres.size(), 1u);
    EXPECT_TRUE(game.rootsContain(&shot->billboard));

    // None of these types has a shot class behind it here, so firing them must add nothing.
    for (int type : {0, 5, 6, 10, -1}) {
        d.type = type;
        game.fireEnemyShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga");
    }
    EXPECT_EQ(game.enemyShots.size(), before + 1);

    // The type goes back to a valid one so that the NaN alone causes the refusal. Every ordered
    // comparison with NaN is false, so limit tests could not be relied on to end such a shot.
    d.type = 1;
    game.fireEnemyShot(Vector3(), Vector3(std::nanf(""), 0, 0), Vector3(), d, "shot.tga");
    EXPECT_EQ(game.enemyShots.size(), before + 1);

    const int classes[] = {2, 3, 4, 7, 8, 9};
    for (int type : classes) {
        d.type = type;
        game.fireEnemyShot(Vector3(), Vector3(-1, 0, 0), Vector3(), d, "shot.tga");
    }
    // One shot from the start of the test and six from this loop make 7; type 9 comes last, so
    // back() must be the spinning homing shot.
    EXPECT_EQ(game.enemyShots.size(), before + 7);
    EXPECT_NE(dynamic_cast<SpinningHomingShot*>(game.enemyShots.back()), nullptr);
}

TEST_F(EnemyShotTest, GroundReactionByCollisionKind)
{
    const ShotDefinition d = sized(1.0f, 1.0f, 1);
    BillboardShot through(Vector3(0, -10, 0), Vector3(), Vector3(), d, "shot.tga");
    through.collisionKind = 0;
    through.hitGround();
    EXPECT_EQ(through.billboard.dead, 0);

    BillboardShot vanish(Vector3(0, -10, 0), Vector3(), Vector3(), d, "shot.tga");
    vanish.collisionKind = 1;
    // This count also serves the exploding shot below, which works because the vanishing one adds
    // no explosion.
    const size_t explosions = game.explosionNodes.size();
    vanish.hitGround();
    EXPECT_EQ(vanish.billboard.dead, 1);
    EXPECT_EQ(game.explosionNodes.size(), explosions);

    BillboardShot explode(Vector3(0, -10, 0), Vector3(), Vector3(), d, "shot.tga");
    explode.collisionKind = 2;
    explode.hitGround();
    EXPECT_EQ(explode.billboard.dead, 1);
    ASSERT_EQ(game.explosionNodes.size(), explosions + 1);
    // The explosion appears 2 above the shot and 2 in front of it on z: -10 becomes -8 and 0
    // becomes 2.
    EXPECT_NEAR(game.explosionNodes.back()->position.y, -8.0f, 1e-5f);
    EXPECT_NEAR(game.explosionNodes.back()->position.z, 2.0f, 1e-5f);

    BillboardShot star(Vector3(0, -10, 0), Vector3(), Vector3(), d, "shot.tga");
    star.collisionKind = 3;
    const size_t hostile = game.enemyShots.size();
    star.hitGround();
    EXPECT_EQ(star.billboard.dead, 1);
    // Kind 3 puts a new enemy shot into the game, 4 above the place of impact. Its depth is not a
    // fixed value, so only the range from 1 to 5 is asserted.
    ASSERT_EQ(game.enemyShots.size(), hostile + 1);
    const Vector3 at = game.enemyShots.back()->getNode()->position;
    EXPECT_NEAR(at.y, -6.0f, 1e-5f);
    EXPECT_GE(at.z, 1.0f);
    EXPECT_LE(at.z, 5.0f);
}

} // namespace
