#pragma once
#include <cstdint>
#include <list>

#include "engine/FrameRenderer.h"
#include "engine/Node.h"
#include "engine/StateInterface.h"

class Clock;

// A state with a fixed-step clock: the logic advances in whole steps of timeStep seconds
// while every frame draws the scene interpolated between the last two steps.
class State : public StateInterface {
public:
    // The normal step: the float 0.05 widened, so 0.5 s holds only nine steps.
    static constexpr double kTimeStep = double(0.05f);
    static constexpr double kMaxAccumulated = 0.5;

    State();

    bool runFrame() override;
    void resume() override { resetTimer(); }
    void pause() override {}
    void init() override { initTimer(); }
    void enter() override { resetTimer(); }
    void leave() override { clear(); }
    virtual void step() {}

    void initTimer();
    void resetTimer();
    // Empties both lists; the nodes are neither destroyed nor deleted.
    void clear();
    void interpolateRoots(float alpha);
    // Puts a node into the root list (not owned).
    void addRoot(Node* node);
    // Drops the dead roots from the list and the dead children of the others.
    void purgeRoots();

    // Tests drive the step with a clock of their own; the default is the machine's.
    void setClock(Clock* c);

    RenderList renderList;
    std::list<Node*> roots;
    FrameRenderer* renderer = nullptr;
    double timeStep = kTimeStep;
    uint8_t finished = 0;
    double frequency = 1e9;
    int64_t lastCounter = 0;
    double accumulator = 0.0;
    int32_t fps = 0;
    float fpsSeconds = 0.0f;
    int32_t frameCount = 0;
    uint8_t paused = 0;

private:
    void collectRoots();
    void countFrame();

    Clock* clock;
};
