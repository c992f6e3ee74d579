#pragma once
#include <cstdint>
#include <string>
#include <vector>

// F8 screenshots: KrailOskir0001.tga, 0002 ... in the working folder, counted from 1 each run.
extern int32_t screenshotCounter;

// Writes the next screenshot of the whole window; a file that cannot be written is skipped.
void saveScreenshot();
// The 18-byte header of an uncompressed 24-bit TGA.
std::vector<unsigned char> screenshotHeader(int width, int height);
std::string screenshotName(int counter);
