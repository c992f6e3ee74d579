/*
 * Drives State's frame loop on a manual clock and observes it through probes. Each runFrame turns
 * elapsed time into fixed steps, keeps the remainder in the accumulator, interpolates the roots
 * and hands a render list to the renderer. The probes count steps, updates and frames and record
 * the alphas, so the tests can tell which of these stages ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/RenderNode.h"
#include "engine/State.h"
#include "support/ManualClock.h"

namespace {

struct ProbeNode : RenderNode {
    ProbeNode() { bucket = 1; }
    void update() override { ++updates; }
    void interpolate(float a) override {
        RenderNode::interpolate(a);
        alphas.push_back(a);
    }
    int updates = 0;
    std::vector<float> alphas;
};

struct ProbeRenderer : FrameRenderer {
    void renderFrame(RenderList& list) override {
        ++frames;
        last = list;
    }
    int frames = 0;
    RenderList last;
};

// Can mark a node dead from inside a chosen step. Steps count from 1, so the default of -1 never
// matches.
struct ProbeState : State {
    void step() override {
        ++steps;
        if (killOnStep == steps && victim) victim->dead = 1;
    }
    int steps = 0;
    int killOnStep = -1;
    Node* victim = nullptr;
};

struct Fixture {
    Fixture() {
        state.setClock(&clock);
        state.renderer = &renderer;
        state.init();
        state.addRoot(&node);
    }
    ManualClock clock;
    ProbeRenderer renderer;
    ProbeState state;
    ProbeNode node;
};

}  // namespace

// The stall is capped to just under ten steps: nine run, and the rest, more than 0.99 of a step,
// becomes the alpha. One more millisecond completes the tenth.
TEST(State, ALongStallRunsNineStepsThenTheTenthNextFrame) {
    Fixture f;
    f.clock.advanceSeconds(2.0);
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 9);
    EXPECT_EQ(f.node.updates, 9);
    ASSERT_EQ(f.node.alphas.size(), 1u);
    EXPECT_GT(f.node.alphas[0], 0.99f);
    EXPECT_LT(f.node.alphas[0], 1.0f);
    f.clock.advanceSeconds(0.001);
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 10);
    EXPECT_EQ(f.renderer.frames, 2);
}

// Thirteen steps of 0.0375 s take 0.4875 s; a fourteenth would need 0.525 s, more than the cap
// lets through.
TEST(State, TurboStepHoldsThirteenInTheCap) {
    Fixture f;
    f.state.timeStep = double(0.0375f);
    f.clock.advanceSeconds(5.0);
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 13);
}

TEST(State, AShortFrameKeepsTheListAndDrawsWithALargerAlpha) {
    Fixture f;
    f.clock.advanceSeconds(0.06);
    f.state.runFrame();
    ASSERT_EQ(f.state.steps, 1);
    ASSERT_EQ(f.renderer.last.size(), 1u);
    ProbeNode late;  // added without a step: not collected until one runs
    f.state.addRoot(&late);
    // Together 0.08 s have passed, too little for a second step, so the larger remainder raises
    // the alpha.
    f.clock.advanceSeconds(0.02);
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 1);
    EXPECT_EQ(f.renderer.last.size(), 1u);
    ASSERT_EQ(f.node.alphas.size(), 2u);
    EXPECT_GT(f.node.alphas[1], f.node.alphas[0]);
    EXPECT_EQ(late.alphas.size(), 1u);  // interpolated every frame all the same
}

TEST(State, ADeadRootLeavesAtTheNextStepAndIsNotCollectedAgain) {
    Fixture f;
    f.state.victim = &f.node;
    f.state.killOnStep = 1;
    f.clock.advanceSeconds(0.06);
    f.state.runFrame();  // marked dead in its step, still collected this once
    EXPECT_EQ(f.state.roots.size(), 1u);
    // The first frame left about 0.01 s over, so this completes the second step.
    f.clock.advanceSeconds(0.05);
    f.state.runFrame();
    EXPECT_TRUE(f.state.roots.empty());
    EXPECT_TRUE(f.renderer.last.empty());
    EXPECT_EQ(f.node.updates, 2);  // the purge comes after the update of that step
}

TEST(State, ResumeDropsTheTimeSpentAway) {
    Fixture f;
    f.clock.advanceSeconds(0.03);
    f.state.runFrame();
    f.state.pause();
    f.clock.advanceSeconds(10.0);
    f.state.resume();
    f.clock.advanceSeconds(0.01);
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 0);
    // The 0.03 s gathered before the pause are gone too; otherwise 0.04 would remain.
    EXPECT_NEAR(f.state.accumulator, 0.01, 1e-9);
}

// Two paused frames give two steps however far the clock moved. The accumulator and the last
// counter must stay exactly as the running frame left them, and the node is neither updated nor
// interpolated.
TEST(State, PausedFramesStepOnceWithoutClockOrInterpolation) {
    Fixture f;
    f.clock.advanceSeconds(0.03);
    f.state.runFrame();
    f.state.paused = 1;
    const double acc = f.state.accumulator;
    const int64_t last = f.state.lastCounter;
    f.clock.advanceSeconds(3.0);
    f.state.runFrame();
    f.state.runFrame();
    EXPECT_EQ(f.state.steps, 2);
    EXPECT_EQ(f.node.updates, 0);
    EXPECT_EQ(f.node.alphas.size(), 1u);
    EXPECT_EQ(f.renderer.last.size(), 1u);
    EXPECT_EQ(f.state.accumulator, acc);
    EXPECT_EQ(f.state.lastCounter, last);
}

TEST(State, FpsIsZeroUntilASecondHasPassed) {
    Fixture f;
    // Nineteen frames make 0.95 s, still short of the second. The twentieth publishes the rate and
    // restarts the count.
    for (int i = 0; i < 19; ++i) {
        f.clock.advanceSeconds(0.05);
        f.state.runFrame();
    }
    EXPECT_EQ(f.state.fps, 0);
    f.clock.advanceSeconds(0.05);
    f.state.runFrame();
    EXPECT_EQ(f.state.fps, 19);  // 20 frames over a float sum just above 1 s, truncated
    EXPECT_EQ(f.state.frameCount, 0);
}

TEST(State, FinishedIsReturnedAndLeaveEmptiesBothLists) {
    Fixture f;
    // Long enough for a step, so there is a collected list for leave() to empty.
    f.clock.advanceSeconds(0.06);
    EXPECT_FALSE(f.state.runFrame());
    f.state.finished = 1;
    EXPECT_TRUE(f.state.runFrame());
    f.state.leave();
    EXPECT_TRUE(f.state.roots.empty());
    EXPECT_TRUE(f.state.renderList.empty());
}
