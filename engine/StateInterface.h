#pragma once

// What the main loop runs: one of the program's states.
class StateInterface {
public:
    virtual ~StateInterface() {}
    // One frame; true when the state has finished and the Application should switch.
    virtual bool runFrame() { return true; }
    virtual void resume() {}
    virtual void pause() {}
    virtual void init() {}
    virtual void enter() {}
    virtual void leave() {}
};
