/*
 * Checks the scene node tree in its two phases: a step stores previous transforms, updates world
 * transforms and purges dead children, and a frame blends previous with current and collects
 * drawables into a list. Nodes are linked by plain pointers and live in the tests themselves, so
 * the tree does not own them. Replaced new and delete operators let one test count heap
 * allocations. Small subclasses then check base behaviour of shots, enemies and meshes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Enemy.h"
#include "engine/MeshNodeBase.h"
#include "engine/Node.h"
#include "engine/RenderNode.h"
#include "engine/Shot.h"

// Counts heap allocations while a test asks for it, to prove the per-step walks allocate nothing.
namespace {
// The operators below serve the whole program, so counting is switched on just around the measured
// loop.
bool gCounting = false;
int gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would be taken for a failure here, while new must return a
    // valid pointer for size 0; hence the request for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Out of line, or the compiler sees free() on memory from new once both are inlined.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
// The sized form is replaced as well, because memory that came from malloc must go back through
// free.
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
constexpr float kHalfPi = 1.5707964f;

::testing::AssertionResult near(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

Vector3 translation(const Matrix4& m) { return Vector3(m[12], m[13], m[14]); }

// A drawable that records nothing; only its place in the render list matters.
class Drawable : public RenderNode {};

// Moves itself along x in its per-step hook.
class Mover : public Node {
public:
    void update() override { position.x += 1.0f; }
};

// One step as the state runs it, without the state.
void step(Node& root) {
    // The old state is saved before updateWorld() moves the nodes on. The purge comes last, so a
    // node marked dead during the update leaves the tree in the same step.
    root.storePrevious();
    root.updateWorld();
    root.purgeDead();
}
}  // namespace

TEST(Node, ConstructionDefaults) {
    Drawable n;
    EXPECT_EQ(nullptr, n.parent);
    EXPECT_TRUE(n.children.empty());
    EXPECT_EQ(0, n.dead);
    EXPECT_EQ(0, n.collidable);
    EXPECT_EQ(nullptr, n.collisionSpheres);
    EXPECT_EQ(17u, n.bucket);
    EXPECT_EQ(nullptr, n.texture0);
    EXPECT_EQ(1.0f, n.alpha);
    EXPECT_EQ(1.0f, n.renderAlpha);
    EXPECT_EQ(1.0f, n.previousAlpha);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Matrix4::identity()[i], n.renderMatrix[i]);
}

TEST(Node, ChildWorldFollowsTheParentUpdatedInTheSameStep) {
    Mover parent;
    parent.rotation.rotateZ(kHalfPi);
    Node child;
    child.position.set(10, 0, 0);
    parent.addChild(&child);
    EXPECT_EQ(&parent, child.parent);

    // The Mover's hook runs before its matrix is built, so the parent is already at x = 1 when the
    // child's world position is derived from it.
    parent.updateWorld();
    EXPECT_TRUE(near(Vector3(1, 0, 0), parent.worldPosition));
    // The parent's quarter turn carries the child's local +x onto world +y.
    EXPECT_TRUE(near(Vector3(1, 10, 0), child.worldPosition));
    EXPECT_TRUE(near(Vector3(0, 1, 0), child.world.multiplyRotation(Matrix3()).col0));
}

TEST(Node, IgnoreParentRotationKeepsOnlyTheTranslation) {
    Node parent;
    parent.position.set(5, 0, 0);
    parent.rotation.rotateZ(kHalfPi);
    Node child;
    child.position.set(10, 0, 0);
    child.ignoreParentRotation = 1;
    parent.addChild(&child);
    parent.updateWorld();
    // The child's position still goes through the parent's turn: 10 along x becomes 10 along y,
    // added to the parent's (5, 0, 0). The flag acts on the child's orientation, which stays the
    // identity.
    EXPECT_TRUE(near(Vector3(5, 10, 0), child.worldPosition));
    Matrix3 orientation = child.world.multiplyRotation(Matrix3());
    EXPECT_TRUE(near(Vector3(1, 0, 0), orientation.col0));
    EXPECT_TRUE(near(Vector3(0, 1, 0), orientation.col1));
}

TEST(Node, InterpolationBlendsLocalTransforms) {
    Node parent;
    Node child;
    child.position.set(10, 0, 0);
    parent.addChild(&child);
    parent.updateWorld();
    // The unturned state has to be stored before the turn; otherwise both ends of the blend would
    // be the same.
    parent.storePrevious();
    parent.rotation.rotateZ(kHalfPi);
    parent.updateWorld();

    struct Case {
        float alpha;
        Vector3 child;
    } cases[] = {
        {0.0f, {10, 0, 0}},
        // Half of the parent's turn: the child swings on the arc, not along the chord.
        {0.5f, {7.0710678f, 7.0710678f, 0}},
        {1.0f, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        // Interpolating the parent must carry the child along. At 0.5 the parent stands at 45
        // degrees, so the child is at 10 * cos 45 = 7.071 on x and y; blending its world positions
        // would give (5, 5, 0).
        parent.interpolate(c.alpha);
        EXPECT_TRUE(near(c.child, child.renderWorldPosition)) << c.alpha;
        EXPECT_TRUE(near(c.child, translation(child.renderMatrix))) << c.alpha;
    }
}

TEST(Node, UnchangedTransformsDoNotMoveBetweenFrames) {
    Node root;
    root.position.set(3, 4, 5);
    root.rotation.rotateY(0.3f);
    root.updateWorld();
    root.storePrevious();
    // Previous and current are equal, so the blend has to reproduce the world matrix whatever the
    // alpha.
    for (float alpha : {0.0f, 0.4f, 0.99f}) {
        root.interpolate(alpha);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(root.world[i], root.renderMatrix[i], 1e-6f) << alpha;
    }
}

TEST(Node, NodePlacedDuringAStepDoesNotJumpFromTheOrigin) {
    Node root;
    root.position.set(40, -3, 0);
    root.updateTransform();
    // Storing right after placement makes the previous position equal to the new one. With a
    // previous position at the origin, alpha 0.3 would draw the node at x = 12.
    root.storePrevious();
    root.interpolate(0.3f);
    EXPECT_TRUE(near(Vector3(40, -3, 0), root.renderWorldPosition));
}

TEST(Node, PurgeUnlinksDeadChildrenAndKeepsTheOrder) {
    Node root, a, b, c, d, grandchild, deadGrandchild, underDead, deadUnderDead;
    for (Node* n : {&a, &b, &c, &d}) root.addChild(n);
    b.addChild(&grandchild);
    b.addChild(&deadGrandchild);
    // A dead node's own tree is left as it is.
    c.addChild(&underDead);
    c.addChild(&deadUnderDead);
    deadUnderDead.dead = 1;
    c.dead = 1;
    // a stands directly before b, so if its removal made the walk skip a child, b's dead
    // grandchild would remain.
    a.dead = 1;
    deadGrandchild.dead = 1;
    root.purgeDead();
    EXPECT_EQ((std::vector<Node*>{&b, &d}), root.children);
    EXPECT_EQ((std::vector<Node*>{&grandchild}), b.children);
    EXPECT_EQ(2u, c.children.size());
}

TEST(Node, CollectAddsDrawablesDepthFirst) {
    Node root;
    Drawable first, second, grandchild;
    Node plain;
    Drawable underPlain;
    root.addChild(&first);
    first.addChild(&grandchild);
    root.addChild(&plain);
    plain.addChild(&underPlain);
    root.addChild(&second);
    RenderList list;
    root.collect(list);
    // A node comes before its own children. The plain node adds nothing itself, but the walk still
    // goes through it and finds underPlain.
    EXPECT_EQ((RenderList{&first, &grandchild, &underPlain, &second}), list);
}

TEST(Node, CopyKeepsTheParentAndGetsItsOwnChildList) {
    Node parent, child, extra;
    Node original;
    parent.addChild(&original);
    original.addChild(&child);
    Node copy;
    copy = original;
    EXPECT_EQ(&parent, copy.parent);
    // Both lists name the same child after the assignment, and adding to one must not show in the
    // other.
    copy.addChild(&extra);
    EXPECT_EQ((std::vector<Node*>{&child}), original.children);
    EXPECT_EQ((std::vector<Node*>{&child, &extra}), copy.children);
}

TEST(RenderNode, AlphaFadesLinearlyAcrossTheStep) {
    Drawable n;
    n.storePrevious();
    // The stored alpha is 1 and the current one 0, so the drawn value is 1 - t, for example 0.75
    // at t = 0.25.
    n.alpha = 0.0f;
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        n.interpolate(t);
        EXPECT_FLOAT_EQ(1.0f - t, n.renderAlpha) << t;
    }
}

TEST(Node, StepWalksAllocateNothing) {
    Node root;
    // The vector gets its full size at once, because the tree keeps the addresses of its elements
    // and growth would move them.
    std::vector<Drawable> nodes(50);
    // Nodes 0 to 9 hang under the root and each later group of ten under one node: 17 / 10 - 1 = 0
    // puts node 17 under node 0, and node 49 goes under node 3.
    for (size_t i = 0; i < nodes.size(); ++i) {
        (i < 10 ? root : nodes[i / 10 - 1]).addChild(&nodes[i]);
        nodes[i].rotation.rotateZ(0.01f * static_cast<float>(i));
    }
    nodes[17].dead = 1;
    RenderList list;
    // Room is reserved before counting starts, and clear() keeps the capacity, so collecting the
    // drawables does not allocate.
    list.reserve(64);
    gAllocations = 0;
    gCounting = true;
    for (int s = 0; s < 5; ++s) {
        step(root);
        // Turning the root each round keeps the tree moving, so the walks are not measured on
        // identical frames alone.
        root.rotation.rotateX(0.2f);
        root.interpolate(0.5f);
        list.clear();
        root.collect(list);
    }
    gCounting = false;
    EXPECT_EQ(0, gAllocations);
    // Node 17 is purged in the first step and has no children, so 50 - 1 = 49 drawables remain;
    // the root is a plain Node and is not listed.
    EXPECT_EQ(49u, list.size());
}

namespace {
class TestShot : public Shot {
public:
    // The shot hands out its own node, which is how kill() reaches the node it marks dead.
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

class TestEnemy : public Enemy {
public:
    // The 25 given to the base becomes the starting hitPoints, as the defaults test checks.
    TestEnemy() : Enemy(25) {}
    Node* getNode() override { return nullptr; }
    void update() override {}
    bool takeDamage(Shot&) override { return false; }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }
};

class TestMesh : public MeshNodeBase {
public:
    void draw() override {}
};
}  // namespace

TEST(Shot, KilledShotLeavesAtTheNextPurge) {
    Node root;
    TestShot shot;
    root.addChild(&shot.node);
    // kill() just marks the node, which stays linked until purgeDead(), so the parent's child list
    // does not change at the moment of the kill.
    shot.kill();
    EXPECT_EQ(1, shot.node.dead);
    EXPECT_EQ(1u, root.children.size());
    root.purgeDead();
    EXPECT_TRUE(root.children.empty());
}

TEST(Enemy, BaseDefaults) {
    TestEnemy enemy;
    EXPECT_EQ(25, enemy.hitPoints);
    EXPECT_EQ(0, enemy.immunitySteps);
    // TestEnemy does not override these two, so the answers come from the base class.
    EXPECT_TRUE(enemy.isCounted());
    EXPECT_TRUE(enemy.isTargetable());
    TestMesh mesh;
    EXPECT_EQ(nullptr, mesh.material);
    EXPECT_EQ(RenderNode::kNoBucket, mesh.bucket);
}
