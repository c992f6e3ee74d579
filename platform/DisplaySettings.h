#pragma once
#include <cstdint>

// The video settings of the game and the services around them: display modes, defaults, gamma and
// vsync. Read and written by the settings file, the options page and Renderer::init.
extern uint32_t resolutionIndex;      // 0 640x480 .. 4 1600x1200 (settings key "res")
extern uint32_t colorDepth;           // 16 or 32 ("res_bpp")
extern uint32_t maxColorDepth;        // 32, or 16 when the display lists no 32-bit mode
extern uint32_t bestResolutionIndex;  // highest of the five sizes listed at maxColorDepth
extern int32_t windowWidth, windowHeight;
extern int32_t textureQuality;        // 0-3 ("tex_quality")
extern int32_t maxTextureQuality;     // set by Renderer::init
extern int32_t shadowQuality;         // 0-3 ("shadow_quality")
extern int32_t shadowFitLevel;        // set every frame by the shadow map
extern uint8_t vsyncEnabled;          // wanted swap interval on or off ("vsync")
// Set by Renderer::init from the extension checks.
extern float maxAnisotropy;
extern float mediumAnisotropy;
extern uint8_t anisotropyAvailable;
extern uint8_t generateMipmapAvailable;

constexpr int kResolutionCount = 5;

// Scans the display's modes into bestResolutionIndex and maxColorDepth.
void enumerateDisplayModes();
uint32_t getMaxColorDepth();
uint32_t getMaxResolutionIndex();
// 1 800x600, 2 1024x768, 3 1280x1024, 4 1600x1200, anything else 640x480.
void getResolutionSize(uint32_t index, int32_t& width, int32_t& height);
// Defaults without a settings file.
void setDefaultVideoMode();
// Quality defaults without a settings file, after Renderer::init.
void detectVideoQuality();

float getGamma();
// Builds the ramps for g and hands them to the display; g is stored only when the display takes
// them. A gamma of zero or below is refused (it would give an all-white or undefined ramp).
bool setGamma(float g);
// ramps: red, green, blue, 256 entries each, contiguous.
void buildGammaRamps(float g, uint16_t ramps[3 * 256]);

bool isVsyncOn();
void setVsync(bool on);
