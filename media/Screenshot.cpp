#include "media/Screenshot.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "platform/DisplaySettings.h"

int32_t screenshotCounter = 1;

std::vector<unsigned char> screenshotHeader(int width, int height) {
    std::vector<unsigned char> header(18, 0);
    header[2] = 2;
    header[12] = static_cast<unsigned char>(width & 0xff);
    header[13] = static_cast<unsigned char>((width >> 8) & 0xff);
    header[14] = static_cast<unsigned char>(height & 0xff);
    header[15] = static_cast<unsigned char>((height >> 8) & 0xff);
    header[16] = 24;
    return header;
}

std::string screenshotName(int counter) {
    char name[32];
    std::snprintf(name, sizeof name, "KrailOskir%04d.tga", counter);
    return name;
}

void saveScreenshot() {
    FILE* file = std::fopen(screenshotName(screenshotCounter).c_str(), "wb");
    if (!file) return;
    const std::vector<unsigned char> header = screenshotHeader(windowWidth, windowHeight);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
        std::fclose(file);
        return;
    }
    const int w = windowWidth > 0 ? windowWidth : 0, h = windowHeight > 0 ? windowHeight : 0;
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
    // Rows packed tight, so any window width fits the buffer (a resized window can have any width).
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read from the current read buffer: selecting GL_BACK by name fails on a scaled window.
    if (!pixels.empty()) glReadPixels(0, 0, w, h, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
    std::fwrite(pixels.data(), 1, pixels.size(), file);
    std::fclose(file);
    screenshotCounter += 1;
}
