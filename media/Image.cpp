/*
 * Decodes true-colour and palette TGA files into one owned pixel buffer and converts it between
 * four layouts. unpackTGA checks the header and sizes before it allocates, so a refused file
 * leaves a cleared image empty. convert first settles the red-blue order and then the alpha
 * channel. The format field must match the buffer at each step, since the stride is taken from it.
 */
#include "media/Image.h"

#include <cstring>
#include <string>

#include "media/TgaHeader.h"

namespace {
const char* const kUnsupported = "Image.unpackTGA : unsupported format";

[[noreturn]] void unsupported() { throw std::string(kUnsupported); }
}  // namespace

Image::~Image() { clear(); }

void Image::clear() {
    delete[] pixels;
    pixels = nullptr;
    width = height = byteSize = 0;
}

void Image::load(const unsigned char* bytes, size_t size) {
    // unpackTGA replaces the pixel pointer without freeing the old buffer, so it has to be
    // released here.
    clear();
    unpackTGA(bytes, size);
}

void Image::unpackTGA(const unsigned char* bytes, size_t size) {
    TgaHeader header;
    if (!header.read(bytes, size)) unsupported();
    const bool trueColour = header.imageType == 2 && header.colourMapType == 0 &&
                            (header.pixelDepth == 24 || header.pixelDepth == 32);
    const bool mapped = header.imageType == 1 && header.colourMapType != 0 && header.pixelDepth == 8;
    if (!trueColour && !mapped) unsupported();

    // Every size in 64 bits and checked against the file, so a short or hostile file never over-reads.
    const uint64_t bytesPerPixel = header.pixelDepth == 32 ? 4 : 3;
    const uint64_t pixelCount = uint64_t(header.width) * header.height;
    const uint64_t outSize = pixelCount * bytesPerPixel;
    const uint64_t dataStart = TgaHeader::kSize + header.idLength;

    if (trueColour) {
        if (dataStart + outSize > size) unsupported();
        pixels = new unsigned char[outSize ? outSize : 1];
        std::memcpy(pixels, bytes + dataStart, outSize);
    } else {
        // A palette of 256 entries at 24 bits takes 256 * 24 / 8 = 768 bytes, and the indices
        // start right after it.
        const uint64_t paletteBytes = uint64_t(header.colourMapLength) * header.colourMapEntryBits / 8;
        const uint64_t indexStart = dataStart + paletteBytes;
        if (indexStart + pixelCount > size) unsupported();
        // Entries are read as 3 bytes each: an index past the palette is refused.
        const unsigned char* palette = bytes + dataStart;
        const unsigned char* indices = bytes + indexStart;
        // All indices are checked before the allocation, so a refusal has nothing to free. With
        // 768 palette bytes index 255 just fits: 255 * 3 + 3 = 768.
        for (uint64_t i = 0; i < pixelCount; ++i)
            if (uint64_t(indices[i]) * 3 + 3 > paletteBytes) unsupported();
        pixels = new unsigned char[outSize ? outSize : 1];
        for (uint64_t i = 0; i < pixelCount; ++i) std::memcpy(pixels + i * 3, palette + indices[i] * 3, 3);
    }
    // TGA stores blue first, hence the BGR layouts.
    format = bytesPerPixel == 4 ? BGRA : BGR;
    width = header.width;
    height = header.height;
    byteSize = static_cast<uint32_t>(outSize);
}

void Image::swapRedBlue() {
    // The stride comes from the current format, so this must run before convert changes the
    // format.
    const uint32_t step = hasAlpha(format) ? 4 : 3;
    for (uint32_t i = 0; i + step <= byteSize; i += step) {
        unsigned char first = pixels[i];
        pixels[i] = pixels[i + 2];
        pixels[i + 2] = first;
    }
}

void Image::dropAlpha() {
    const uint32_t count = byteSize / 4;
    unsigned char* out = new unsigned char[count > 0 ? count * 3 : 1];
    for (uint32_t i = 0; i < count; ++i) std::memcpy(out + i * 3, pixels + i * 4, 3);
    delete[] pixels;
    pixels = out;
    byteSize = count * 3;
}

// Alpha becomes the brightest of the three channels, so black turns fully transparent: (10, 200,
// 30) gets alpha 200. Alpha lost through dropAlpha is not recovered by converting back.
void Image::addAlpha() {
    const uint32_t count = byteSize / 3;
    unsigned char* out = new unsigned char[count > 0 ? count * 4 : 1];
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* in = pixels + i * 3;
        unsigned char brightest = in[0];
        if (in[1] > brightest) brightest = in[1];
        if (in[2] > brightest) brightest = in[2];
        out[i * 4] = in[0];
        out[i * 4 + 1] = in[1];
        out[i * 4 + 2] = in[2];
        out[i * 4 + 3] = brightest;
    }
    delete[] pixels;
    pixels = out;
    byteSize = count * 4;
}

void Image::convert(Format target) {
    if (target == format) return;
    // The two steps are independent: BGR to RGBA needs both, passing through RGB, while RGB to
    // RGBA needs only the alpha.
    const bool swapOrder = (format == RGB || format == RGBA) != (target == RGB || target == RGBA);
    const bool changeAlpha = hasAlpha(format) != hasAlpha(target);
    if (swapOrder) {
        swapRedBlue();
        // Only the order changes here; alpha stays as it was, so the test below still picks the
        // right direction.
        format = (format == RGB) ? BGR : (format == BGR) ? RGB : (format == RGBA) ? BGRA : RGBA;
    }
    if (changeAlpha) {
        if (hasAlpha(format)) dropAlpha();
        else addAlpha();
        format = target;
    }
}
