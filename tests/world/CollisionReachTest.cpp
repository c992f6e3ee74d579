#include <gtest/gtest.h>

#include <vector>

#include "engine/CollisionSphere.h"
#include "engine/Enemy.h"
#include "player/Projectile.h"
#include "support/StillEnemy.h"
#include "WorldFixture.h"

namespace {

// An enemy whose one sphere sits off its node's origin, and which counts its hits.
class OffsetEnemy : public StillEnemy {
public:
    OffsetEnemy(const Vector3& at, const Vector3& sphereCentre) : StillEnemy(100), spheres{{sphereCentre, 1.0f, -1}} {
        node.position = at;
        node.collidable = 1;
        node.collisionSpheres = &spheres;
    }
    bool takeDamage(Shot&) override {
        ++hits;
        return false;
    }

    std::vector<CollisionSphere> spheres;
    int hits = 0;
};

class PointShot : public Projectile {
public:
    explicit PointShot(const Vector3& at) : spheres{{Vector3(0, 0, 0), 0.5f, -1}} {
        node.position = at;
        node.collidable = 1;
        node.collisionSpheres = &spheres;
    }
    Node* getNode() override { return &node; }
    void update() override {}
    void impact(int32_t, int32_t) override { ++impacts; }
    Node node;
    std::vector<CollisionSphere> spheres;
    int impacts = 0;
};

class CollisionReachTest : public ::testing::Test, public WorldFixture {
protected:
    CollisionReachTest() {
        game.enter();
        game.playerInvulnerable = 1;
        ship.getNode()->collidable = 0;
    }
};

// The quick reach test in front of the sphere test must never lose a contact: spheres far from
// their node's origin, turned by the node, still hit, and far shots are never tested.
TEST_F(CollisionReachTest, OffCentreSpheresOfTurnedNodesStillHit) {
    auto* enemy = new OffsetEnemy(Vector3(10, 0, 0), Vector3(6, 0, 0));
    enemy->node.rotation.rotateZ(1.5707964f);  // the sphere now lies 6 above the node
    game.addEnemy(enemy);
    PointShot onSphere(Vector3(10, 6.9f, 0));
    PointShot onOrigin(Vector3(10, 0, 0));
    PointShot beyond(Vector3(10, 7.6f, 0));
    PointShot unturned(Vector3(16, 0, 0));
    for (PointShot* shot : {&onSphere, &onOrigin, &beyond, &unturned}) {
        shot->node.updateTransform();
        game.playerShots.push_back(shot);
    }
    game.checkCollisions();
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_EQ(onSphere.impacts, 1);
    EXPECT_EQ(onOrigin.impacts + beyond.impacts + unturned.impacts, 0);
    game.playerShots.clear();
}

}  // namespace
