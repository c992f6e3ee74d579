// Microseconds per game step, drawing excluded, on a busy stage: 300 enemies, 700 enemy and
// player shots and 200 effects, all live for the whole run.
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchGame.h"
#include "engine/CollisionSphere.h"
#include "engine/Enemy.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "player/Projectile.h"
#include "world/GameState.h"

namespace {

// One sphere of radius 1 at the node's origin serves all the benchmark nodes. They keep only its
// address, so it has to outlive them, which namespace scope ensures.
const std::vector<CollisionSphere> kSphere = {CollisionSphere{Vector3(0.0f, 0.0f, 0.0f), 1.0f, -1}};

void makeCollidable(Node& node) {
    node.collidable = 1;
    node.collisionSpheres = &kSphere;
}

// Drifts up and down in place; never destroyed.
class BenchEnemy : public Enemy {
public:
    BenchEnemy(float x, float y) : Enemy(1000000) {
        node.position = Vector3(x, y, 0.0f);
        makeCollidable(node);
    }
    Node* getNode() override { return &node; }
    void update() override {
        // The sign flips before the move, so the first step goes down: y = 5 becomes 4.99, then 5
        // again.
        phase = -phase;
        node.position.y += phase * 0.01f;
    }
    // A hit changes nothing here, so overlapping shots cannot wear the enemies down during the
    // run.
    bool takeDamage(Shot&) override { return false; }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    Node node;
    float phase = 1.0f;
};

// Moves back and forth along x so it stays in the playfield.
class BenchShot : public Shot {
public:
    BenchShot(float x, float y) {
        node.position = Vector3(x, y, 0.0f);
        velocity = Vector3(0.2f, 0.0f, 0.0f);
        makeCollidable(node);
    }
    Node* getNode() override { return &node; }
    void update() override {
        // Reversing first gives a two-step cycle: from x = 10 the shot goes to 9.8, then back to
        // 10.
        velocity.x = -velocity.x;
        node.position += velocity;
    }
    Node node;
};

class BenchProjectile : public Projectile {
public:
    BenchProjectile(float x, float y) {
        node.position = Vector3(x, y, 0.0f);
        velocity = Vector3(0.3f, 0.0f, 0.0f);
        makeCollidable(node);
    }
    Node* getNode() override { return &node; }
    void update() override {
        velocity.x = -velocity.x;
        node.position += velocity;
    }
    // Hits and ground contact leave the projectile as it is, which keeps the load constant.
    void impact(int32_t, int32_t) override {}
    void hitGround() override {}
    Node node;
};

class BenchEffect : public Actor {
public:
    Node* getNode() override { return &node; }
    void update() override { node.position.x += 0.0f; }
    Node node;
};

// Maps a unit draw linearly onto the range: a draw of 0.25 with -30 and 30 gives -15.
float spread(float low, float high) { return low + Random::unit() * (high - low); }

}  // namespace

int main() {
    BenchGame bench;
    GameState& game = bench.game;

    // Sized once and never grown, because the game receives pointers to the elements and a
    // reallocation would leave them dangling.
    std::vector<BenchEffect> effects(200);
    for (int i = 0; i < 300; ++i) {
        // x gets its own statement because C++ leaves the evaluation order of arguments open, and
        // the order of draws decides the layout.
        const float x = spread(-30.0f, 30.0f);
        game.addEnemy(new BenchEnemy(x, spread(-20.0f, 20.0f)));
    }
    for (int i = 0; i < 350; ++i) {
        const float x = spread(-30.0f, 30.0f);
        game.addEnemyShot(new BenchShot(x, spread(-20.0f, 20.0f)));
    }
    // Kept so that main can delete the projectiles itself at the end.
    std::vector<BenchProjectile*> projectiles;
    for (int i = 0; i < 350; ++i) {
        const float x = spread(-30.0f, 30.0f);
        projectiles.push_back(new BenchProjectile(x, spread(-20.0f, 20.0f)));
        game.addPlayerShot(projectiles.back());
    }
    for (BenchEffect& effect : effects)
        game.addEffect(&effect);

    using Clock = std::chrono::steady_clock;
    double stepMicros = 0.0;
    double rootMicros = 0.0;
    // The state's root pass, then the game's step, as one fixed step of the frame loop runs them.
    auto runSteps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const auto t0 = Clock::now();
            // Two passes, so that the previous state of all roots is stored before the first one
            // is updated.
            for (Node* root : game.roots)
                root->storePrevious();
            for (Node* root : game.roots)
                root->updateWorld();
            const auto t1 = Clock::now();
            game.step();
            const auto t2 = Clock::now();
            rootMicros += std::chrono::duration<double, std::micro>(t1 - t0).count();
            stepMicros += std::chrono::duration<double, std::micro>(t2 - t1).count();
        }
    };
    runSteps(20);  // warm-up
    // The lambda holds both totals by reference, so clearing them here keeps the 20 warm-up steps
    // out of the averages.
    stepMicros = rootMicros = 0.0;
    const int steps = 400;
    runSteps(steps);
    // The sizes are read after the run, so a count below 300, 350, 350 or 200 shows that the load
    // shrank.
    std::printf("%zu enemies, %zu enemy shots, %zu player shots, %zu effects\n", game.enemies.size(),
                game.enemyShots.size(), game.playerShots.size(), game.effects.size());
    std::printf("GameState::step: %.1f us per step (goal: under 1000); root pass before it: %.1f us\n",
                stepMicros / steps, rootMicros / steps);
    // Called while the projectiles and effects still exist: the projectiles are deleted next, and
    // the effects vector goes at the end of main.
    game.leave();
    for (BenchProjectile* projectile : projectiles)
        delete projectile;
    return 0;
}
