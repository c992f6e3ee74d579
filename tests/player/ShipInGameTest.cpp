/*
 * Runs the player's ship inside a GameState and checks what reaches the game: the invulnerable
 * flag, shot lists, explosions, messages and targets. GameRig links ship, profile and game and
 * publishes the game through gGame; each case then sets buttons or fields and usually moves time
 * on with rig.step(). That step covers the ship and its projectiles but not the game's own pass,
 * so a case that needs another mix calls ship.update() or game.updateWorld() itself. The pools
 * outlive a rig, which is why building one rewinds them.
 */
#include "ShipRig.h"
#include "engine/Enemy.h"
#include "engine/Shot.h"
#include "media/Panel.h"
#include "media/TextLabel.h"
#include "support/StillEnemy.h"
#include "world/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player/HeatSeekerMissile.h"

namespace {

// An enemy shot that only stands there.
class StillShot : public Shot {
public:
    Node* getNode() override { return &node; }
    void update() override {}
    Node node;
};

// The ship inside a real game state, published as the current game.
struct GameRig : ShipRig {
    GameState game;

    // The ShipRig base has already reset the ship, without a game, when this body runs. Difficulty
    // is copied here once, so a later change to the profile's difficulty does not reach
    // game.difficulty by itself.
    GameRig()
    {
        game.ship = &ship;
        game.profile = &profile;
        game.difficulty = profile.difficulty;
        game.playerInvulnerable = 0;
        ship.game = &game;
        gGame = &game;
    }
    // Leaves the game while gGame and the ship are still valid; the game member and the ShipRig
    // base are destroyed only after this body.
    ~GameRig()
    {
        game.leave();
        gGame = nullptr;
    }
};

} // namespace

TEST(ShipInGame, ImmunityWindowAfterARespawn)
{
    GameRig rig;
    PlayerShip& s = rig.ship;
    s.hit();
    EXPECT_TRUE(rig.game.playerInvulnerable);
    s.model.children.clear();
    int steps = 0;
    // The bound of 100 ends the loop if the ship never gets back to play; the step count below
    // then fails instead of the test hanging.
    while (s.mode != PlayerShip::kPlay && steps < 100) {
        rig.step();
        ++steps;
    }
    EXPECT_EQ(steps, 21 + 11) << "21 dying steps, 11 of fly-in";
    // Covers steps 1 to 69 of play; the single step after the loop is the 70th, where the immunity
    // ends.
    for (int i = 1; i < 70; ++i) {
        rig.step();
        ASSERT_TRUE(rig.game.playerInvulnerable) << i;
    }
    rig.step();
    EXPECT_FALSE(rig.game.playerInvulnerable) << "vulnerable again 70 steps into play";
    EXPECT_EQ(s.model.material, &rig.mesh.material);
}

TEST(ShipInGame, SmartBombClearsEnemyShotsAndShieldsTheShip)
{
    GameRig rig;
    auto* shot = new StillShot;
    rig.game.addEnemyShot(shot);
    rig.pad.bombHeld = true;
    rig.step();
    rig.pad.bombHeld = false;
    EXPECT_TRUE(shot->node.dead) << "every enemy shot vanishes on every step of the bomb";
    EXPECT_TRUE(rig.game.playerInvulnerable);
    ASSERT_EQ(rig.game.playerShots.size(), 1u);
    EXPECT_EQ(rig.game.playerShots[0], &SmartBomb::pool()[1]);
    // With the launch step this makes 59 steps and the flag still holds; the next one, the 60th,
    // clears it.
    for (int i = 0; i < 58; ++i)
        rig.step();
    EXPECT_TRUE(rig.game.playerInvulnerable);
    rig.step();
    EXPECT_FALSE(rig.game.playerInvulnerable);
}

TEST(ShipInGame, ShotsReachThePlayerShotListInLaunchOrder)
{
    GameRig rig;
    rig.pad.fireHeld = true;
    rig.fit(rig.ship.pulseGun, 4);
    rig.step();
    rig.step();
    // Two steps are needed because the pulse gun's period is 2. The assert guards the indexing
    // below. Bolts launched in the second step have not flown yet, since step() moves projectiles
    // before the ship fires, so x is still the muzzle's: -37 + 4.5 = -32.5.
    ASSERT_EQ(rig.game.playerShots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.game.playerShots[i], &PulseGunShot::pool()[i + 1]);
        EXPECT_TRUE(rig.game.rootsContain(rig.game.playerShots[i]->getNode()));
    }
    // The world transform is there at once, so the collision pass of this step sees the muzzle.
    EXPECT_NEAR(PulseGunShot::pool()[1].body.worldPosition.x, -32.5f, 1e-4f);
}

TEST(ShipInGame, BottomLimitWithoutGround)
{
    GameRig rig;
    ASSERT_EQ(rig.game.ground, &rig.game.nullGround);
    rig.ship.model.position.y = -20.0f;
    rig.pad.downHeld = true;
    for (int i = 0; i < 3; ++i)
        rig.step();
    EXPECT_NEAR(rig.ship.model.position.y, -23.0f, 1e-4f) << "-22 is the limit on a stage without ground";
}

TEST(ShipInGame, DyingExplosions)
{
    GameRig rig;
    rig.ship.hit();
    std::vector<size_t> counts;
    for (int i = 0; i < 4; ++i) {
        rig.ship.update();
        counts.push_back(rig.game.explosionNodes.size());
    }
    // Sizes are read after each update, so the list grows by 1, 2, 2 and then 0.
    EXPECT_EQ(counts, (std::vector<size_t>{1, 3, 5, 5}));
}

TEST(ShipInGame, SelfDestructWarning)
{
    GameRig rig;
    rig.profile.cheatEnabled = 1;
    rig.profile.cheatAll = 1;
    rig.game.init();
    // Set directly so that one update is enough to raise the warning.
    rig.ship.selfDestructTimer = 201;
    rig.ship.update();
    rig.game.updateWorld();  // the rest of the step: the message goes up for 100 steps
    EXPECT_EQ(rig.game.messageLabels[0]->text, "BE PREPARED FOR SELF DESTRUCTION!");
    EXPECT_EQ(rig.game.messageLabels[1]->text, "REAL PLAYERS DO NOT USE CHEATS");
    EXPECT_EQ(rig.game.messageTimer, 99);
    ASSERT_TRUE(rig.game.rootsContain(rig.game.messagePanel.get()));
    EXPECT_FALSE(rig.game.messagePanel->dead);
    // The frame draws what the roots collect: the panel and both lines.
    RenderList drawn;
    for (Node* root : rig.game.roots)
        root->collect(drawn);
    // Panel and labels have different types, so the casts give the list one element type to search
    // for.
    for (RenderNode* node : {static_cast<RenderNode*>(rig.game.messagePanel.get()),
                             static_cast<RenderNode*>(rig.game.messageLabels[0].get()),
                             static_cast<RenderNode*>(rig.game.messageLabels[1].get())})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), node), drawn.end());
}

TEST(ShipInGame, TurretFiresOnlyBelowFiftyNine)
{
    struct Case {
        bool hasTarget;
        float targetX;
        size_t bolts;
    };
    // The limit is strict: 58.9 draws a bolt, 59.0 does not.
    const Case cases[] = {{false, 0, 0}, {true, 58.9f, 1}, {true, 59.0f, 0}, {true, 0.0f, 1}};
    for (const Case& c : cases) {
        GameRig rig;
        StillEnemy enemy;
        enemy.node.position = Vector3(c.targetX, 5, 0);
        enemy.node.updateTransform();
        // With previous and current transforms equal, the enemy shows no motion between steps.
        enemy.node.storePrevious();
        if (c.hasTarget)
            rig.game.targets.push_back(&enemy);
        rig.fit(rig.ship.automaticTurret, 3);
        rig.pad.fireHeld = true;
        rig.step();
        rig.step();
        const std::vector<TurretShot*> bolts = liveOf(TurretShot::pool());
        ASSERT_EQ(bolts.size(), c.bolts) << c.targetX;
        if (!bolts.empty()) {
            // Aimed at a still target from the ship's centre, and already one step along.
            const Vector3 aim = Vector3(c.targetX, 5, 0) - Vector3(-37, 0, 0);
            const float len = std::sqrt(aim.lengthSquared());
            // The bolt flies at speed 5 along the aim. For a target at x = 0 the aim is (37, 5),
            // its length about 37.34, so the velocity is about (4.96, 0.67) and the bolt stands at
            // x = -32.04.
            EXPECT_NEAR(bolts[0]->velocity.x, 5.0f * aim.x / len, 1e-3f);
            EXPECT_NEAR(bolts[0]->velocity.y, 5.0f * aim.y / len, 1e-3f);
            EXPECT_NEAR(bolts[0]->body.position.x, -37.0f + bolts[0]->velocity.x, 1e-3f);
            EXPECT_FLOAT_EQ(bolts[0]->body.previousPosition.x, bolts[0]->body.position.x);
            EXPECT_EQ(bolts[0]->damage, 150);
        }
        // The enemy is destroyed before the rig, so its pointer must leave the list before the
        // rig's destructor calls game.leave().
        rig.game.targets.clear();
    }
}

TEST(ShipInGame, MissileWithoutTargetsHomesOnNoTarget)
{
    GameRig rig;
    // ShipRig does not rewind this pool, so the case does it itself.
    rewindPool(HeatSeekerMissile::pool());
    HeatSeekerMissile& m = HeatSeekerMissile::pool().next();
    m.launch(Vector3(0, 10, 0), Vector3(0, 10, 0), 1, rig.ship.model.rotation);
    m.model.updateTransform();
    m.update();
    EXPECT_EQ(m.target, &rig.game.noTarget);
    EXPECT_FALSE(m.hadTarget) << "noTarget is not a real target";
    StillEnemy enemy;
    rig.game.targets.push_back(&enemy);
    m.update();
    EXPECT_EQ(m.target, &rig.game.noTarget) << "it keeps homing on noTarget";
    rig.game.targets.clear();
}
