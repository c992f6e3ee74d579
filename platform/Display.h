#pragma once
#include <cstdint>
#include <vector>

// One full-screen mode the display offers.
struct DisplayMode {
    int width;
    int height;
    int bitsPerPixel;
};

// The display facts the video settings need; one real implementation (DisplaySdl) and fakes in tests.
class Display {
public:
    virtual ~Display() = default;
    // Every full-screen OpenGL mode, in the display's own order.
    virtual std::vector<DisplayMode> modes() = 0;
    // Video memory in KB as the video driver reports it.
    virtual unsigned videoMemoryKB() = 0;
    // Red, green and blue ramps of 256 entries each; false when the display refuses them.
    virtual bool setGammaRamp(const uint16_t* red, const uint16_t* green, const uint16_t* blue) = 0;
    // Swap interval of the window (only asked when swap control is offered).
    virtual int swapInterval() = 0;
    virtual void setSwapInterval(int interval) = 0;

    // The display in use: the SDL one unless a test put its own.
    static Display& current();
    // A test's own display; null goes back to the SDL one.
    static void setForTests(Display* display);
};
