#pragma once
#include <cstddef>
#include <cstdint>

// An 8-bit grey image decoded from an uncompressed TGA file (the grounds' height maps).
class GrayImage {
public:
    GrayImage() = default;
    ~GrayImage();
    GrayImage(const GrayImage&) = delete;
    GrayImage& operator=(const GrayImage&) = delete;

    void load(const unsigned char* bytes, size_t size);
    // Throws "Image.unpackTGA : unsupported format" for anything but a complete type 3, 8-bit file.
    void unpackTGA(const unsigned char* bytes, size_t size);

    unsigned char* pixels = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t byteSize = 0;

private:
    void clear();
};
