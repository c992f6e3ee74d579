/*
 * Decodes an uncompressed 8-bit grey TGA into a buffer the image owns. load clears first, because
 * unpackTGA overwrites the pixel pointer without freeing it; a failed load therefore leaves an
 * empty image.
 */
#include "media/GrayImage.h"

#include <cstring>
#include <string>

#include "media/TgaHeader.h"

GrayImage::~GrayImage() { clear(); }

void GrayImage::clear() {
    delete[] pixels;
    pixels = nullptr;
    width = height = byteSize = 0;
}

void GrayImage::load(const unsigned char* bytes, size_t size) {
    clear();
    unpackTGA(bytes, size);
}

void GrayImage::unpackTGA(const unsigned char* bytes, size_t size) {
    TgaHeader header;
    const bool ok = header.read(bytes, size) && header.colourMapType == 0 && header.imageType == 3 &&
                    header.pixelDepth == 8;
    const uint64_t count = uint64_t(header.width) * header.height;
    const uint64_t start = TgaHeader::kSize + header.idLength;
    // The pixels follow the header and its optional id field, and must lie wholly inside the file.
    // Nothing is allocated before this check.
    if (!ok || start + count > size) throw std::string("Image.unpackTGA : unsupported format");
    pixels = new unsigned char[count ? count : 1];
    std::memcpy(pixels, bytes + start, count);
    width = header.width;
    height = header.height;
    byteSize = static_cast<uint32_t>(count);
}
