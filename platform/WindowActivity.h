#pragma once

// Whether the window can be played in, and the wait while it cannot: SDL's answers unless a test put
// its own.
class WindowActivity {
public:
    virtual ~WindowActivity() = default;
    // Shown (not minimised) and holding the input focus.
    virtual bool playable();
    // Blocks until the next event arrives; the event stays queued.
    virtual void waitForEvent();

    static WindowActivity& current();
    // A test's own activity; null goes back to SDL's.
    static void setForTests(WindowActivity* activity);
};
