/*
 * Holds the video settings as globals and derives defaults from what the display reports.
 * enumerateDisplayModes goes first, since setDefaultVideoMode and the getters read the best size
 * and depth it finds. detectVideoQuality also needs maxTextureQuality to be set. Gamma and vsync
 * requests go to the current Display, which a test can replace.
 */
#include "platform/DisplaySettings.h"

#include <cmath>

#include "platform/Display.h"
#include "platform/GlExtensions.h"

uint32_t resolutionIndex = 0;
uint32_t colorDepth = 32;
uint32_t maxColorDepth = 32;
uint32_t bestResolutionIndex = 0;
int32_t windowWidth = 0, windowHeight = 0;
int32_t textureQuality = 1;
int32_t maxTextureQuality = 1;
int32_t shadowQuality = 0;
int32_t shadowFitLevel = 0;
uint8_t vsyncEnabled = 1;
float maxAnisotropy = 0.0f;
float mediumAnisotropy = 0.0f;
uint8_t anisotropyAvailable = 0;
uint8_t generateMipmapAvailable = 0;

namespace {
float storedGamma = 1.0f;

// Index of a size among 800x600 .. 1600x1200, or -1.
int sizeIndex(int width, int height) {
    // Index 0, 640x480, is left out because it is the starting value of the best index anyway.
    for (uint32_t i = 1; i < kResolutionCount; ++i) {
        int32_t w, h;
        getResolutionSize(i, w, h);
        if (w == width && h == height) return static_cast<int>(i);
    }
    return -1;
}

bool scanDepth(const std::vector<DisplayMode>& modes, int bpp) {
    bool any = false;
    for (const DisplayMode& mode : modes) {
        if (mode.bitsPerPixel != bpp) continue;
        any = true;
        int index = sizeIndex(mode.width, mode.height);
        // The signed comparison matters: as an unsigned number, -1 would beat every real index.
        if (index > static_cast<int>(bestResolutionIndex)) bestResolutionIndex = static_cast<uint32_t>(index);
    }
    return any;
}
}  // namespace

void enumerateDisplayModes() {
    std::vector<DisplayMode> modes = Display::current().modes();
    maxColorDepth = 32;
    // 16-bit modes count only if there is no 32-bit mode of any size.
    if (!scanDepth(modes, 32)) {
        maxColorDepth = 16;
        scanDepth(modes, 16);
    }
}

uint32_t getMaxColorDepth() { return maxColorDepth; }
uint32_t getMaxResolutionIndex() { return bestResolutionIndex; }

void getResolutionSize(uint32_t index, int32_t& width, int32_t& height) {
    switch (index) {
        case 1: width = 800; height = 600; break;
        case 2: width = 1024; height = 768; break;
        case 3: width = 1280; height = 1024; break;
        case 4: width = 1600; height = 1200; break;
        // Index 0 and any unknown index give 640x480, so both outputs are always set.
        default: width = 640; height = 480; break;
    }
}

void setDefaultVideoMode() {
    // The default stays below the best: 800x600 if the display reaches at least 1024x768,
    // otherwise 640x480.
    resolutionIndex = bestResolutionIndex >= 2 ? 1 : 0;
    colorDepth = maxColorDepth;
}

void detectVideoQuality() {
    textureQuality = maxTextureQuality >= 2 ? 2 : 1;
    unsigned memory = Display::current().videoMemoryKB();
    if (memory >= 56320) {
        shadowQuality = 2;
    } else if (memory >= 25600) {
        shadowQuality = 1;
    } else {
        shadowQuality = 0;
        // Low memory overrides the texture quality chosen at the top.
        textureQuality = 0;
    }
    vsyncEnabled = 1;
}

float getGamma() { return storedGamma; }

void buildGammaRamps(float g, uint16_t ramps[3 * 256]) {
    for (int i = 0; i < 256; ++i) {
        // The ends stay at 0 and 65535 for any positive g. A g of 2 darkens the middle: entry 128
        // becomes 16512 instead of 32896.
        double value = std::pow(i / 255.0, static_cast<double>(g)) * 65535.0;
        uint16_t entry = static_cast<uint16_t>(value);
        ramps[i] = ramps[256 + i] = ramps[512 + i] = entry;
    }
}

bool setGamma(float g) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(g > 0.0f)) return false;
    uint16_t ramps[3 * 256];
    buildGammaRamps(g, ramps);
    if (!Display::current().setGammaRamp(ramps, ramps + 256, ramps + 512)) return false;
    // Stored only once the display has accepted the ramps, so getGamma does not report a refused
    // value.
    storedGamma = g;
    return true;
}

bool isVsyncOn() {
    // Without swap control the interval can't be asked for, and vsync is reported as on.
    if (!glSupport.wglExtSwapControl) return true;
    return Display::current().swapInterval() != 0;
}

void setVsync(bool on) {
    if (!glSupport.wglExtSwapControl) return;
    Display::current().setSwapInterval(on ? 1 : 0);
}
