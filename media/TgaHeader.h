#pragma once
#include <cstddef>
#include <cstdint>

// The fields of an 18-byte TGA header that the decoders use.
struct TgaHeader {
    uint8_t idLength = 0;
    uint8_t colourMapType = 0;
    uint8_t imageType = 0;
    uint16_t colourMapLength = 0;
    uint8_t colourMapEntryBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t pixelDepth = 0;

    static constexpr size_t kSize = 18;
    // False when the buffer is shorter than a header.
    bool read(const unsigned char* bytes, size_t size);
};
