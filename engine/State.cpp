/*
 * Runs the frame loop of a state: measured time is collected in an accumulator and spent in whole
 * steps, and the remainder sets how far drawing blends between the last two steps. The root list
 * feeds the render list, which is rebuilt after stepping. initTimer() has to run before the first
 * unpaused frame, because it fetches the clock's frequency.
 */
#include "engine/State.h"

#include "platform/Clock.h"

State::State() : clock(&Clock::system()) {}

void State::setClock(Clock* c) { clock = c ? c : &Clock::system(); }

void State::initTimer() {
    frequency = clock->frequency();
    resetTimer();
}

void State::resetTimer() {
    lastCounter = clock->counter();
    accumulator = 0.0;
}

void State::clear() {
    renderList.clear();
    roots.clear();
}

void State::addRoot(Node* node) {
    node->parent = nullptr;
    roots.push_back(node);
}

void State::interpolateRoots(float alpha) {
    for (Node* n : roots) n->interpolate(alpha);
}

void State::purgeRoots() {
    for (auto it = roots.begin(); it != roots.end();) {
        if ((*it)->dead) {
            // erase() returns the following element, so the iterator advances only in the other
            // branch.
            it = roots.erase(it);
        } else {
            (*it)->purgeDead();
            ++it;
        }
    }
}

void State::collectRoots() {
    renderList.clear();
    for (Node* n : roots) n->collect(renderList);
}

void State::countFrame() {
    frameCount += 1;
    if (fpsSeconds >= 1.0f) {
        fps = int32_t(float(frameCount) / fpsSeconds);
        frameCount = 0;
        fpsSeconds = 0.0f;
    }
}

bool State::runFrame() {
    if (paused) {
        // While paused, each frame runs exactly one step however long it took, and the clock is
        // not read.
        step();
        purgeRoots();
        collectRoots();
        if (renderer) renderer->renderFrame(renderList);
        countFrame();
        return finished;
    }

    const int64_t now = clock->counter();
    const double elapsed = double(now - lastCounter) / frequency;
    lastCounter = now;
    accumulator += elapsed;
    fpsSeconds += float(elapsed);
    // A long stall is cut to 0.5 s: after two seconds without a frame, nine steps run instead of
    // about forty.
    if (accumulator > kMaxAccumulated) accumulator = kMaxAccumulated;

    bool stepped = false;
    while (accumulator >= timeStep) {
        // Positions are saved before anything moves, giving interpolation its starting point.
        // Nodes that step() marks dead are purged in the next pass.
        for (Node* n : roots) n->storePrevious();
        for (Node* n : roots) n->updateWorld();
        purgeRoots();
        step();
        accumulator -= timeStep;
        stepped = true;
    }
    if (stepped) collectRoots();

    // With 0.02 s left of a 0.05 s step, alpha is 0.4.
    interpolateRoots(float(accumulator / timeStep));
    if (renderer) renderer->renderFrame(renderList);
    countFrame();
    return finished;
}
