#pragma once
#include <vector>

#include "engine/Controller.h"
#include "engine/Vector3.h"

class GameState;
class Node;
class PlayerShip;

// Fires all the time and plans each step: of the nine ways to hold the stick it takes the one
// that keeps the ship's reach clear of every shot and ship on screen over the next second,
// carried on at their present speeds, and otherwise brings it to the height of the enemy ahead
// (swept over by a slow weave) in the left half of the screen. A smart bomb goes off when no way
// is clear.
class Pilot : public Controller {
public:
    Pilot(GameState& game, PlayerShip& ship) : game(game), ship(ship) {}

    // Plans the step about to run; call once before each step.
    void tick();

    bool up() override { return moveY > 0; }
    bool down() override { return moveY < 0; }
    bool left() override { return moveX < 0; }
    bool right() override { return moveX > 0; }
    bool fire() override { return true; }
    bool bomb() override { return cornered; }

    // The longest stage `stage` (an index into GameState::kStageFiles) may last, in steps.
    static int stageStepLimit(int stage);

private:
    static const int kLookAhead = 20;

    struct Hazard {
        Vector3 at, velocity;
        float radius;
    };

    // The radius that holds a node's sphere tree; negative when it cannot touch anything.
    static float reach(const Node& node);
    void addHazard(const Node& node);

    GameState& game;
    PlayerShip& ship;
    std::vector<Hazard> hazards;
    long t = 0;
    int moveX = 0, moveY = 0;
    bool cornered = false;
};
