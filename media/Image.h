#pragma once
#include <cstddef>
#include <cstdint>

// A colour image decoded from an uncompressed TGA file, in one of four pixel layouts.
class Image {
public:
    enum Format : uint32_t { RGB = 0, BGR = 1, RGBA = 2, BGRA = 3 };

    Image() = default;
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Replaces the image with the decoded file; throws "Image.unpackTGA : unsupported format" for a
    // file it cannot decode, or one shorter than its header announces.
    void load(const unsigned char* bytes, size_t size);
    void unpackTGA(const unsigned char* bytes, size_t size);
    // Converts in place; nothing happens when the image already has the target format.
    void convert(Format target);
    void clear();

    static bool hasAlpha(Format format) { return format == RGBA || format == BGRA; }

    Format format = RGB;
    unsigned char* pixels = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t byteSize = 0;

private:
    void swapRedBlue();
    void dropAlpha();
    void addAlpha();
};
