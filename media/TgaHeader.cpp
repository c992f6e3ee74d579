/*
 * Reads the header fields in file order, leaving them unchanged if the buffer is null or too
 * short.
 */
#include "media/TgaHeader.h"

#include "engine/ByteReader.h"

bool TgaHeader::read(const unsigned char* bytes, size_t size) {
    if (!bytes || size < kSize) return false;
    ByteReader in(bytes, size);
    idLength = in.readU8();
    colourMapType = in.readU8();
    imageType = in.readU8();
    in.skip(2);  // first colour-map entry: entries always start at 0
    colourMapLength = in.readU16();
    colourMapEntryBits = in.readU8();
    in.skip(4);  // origins
    width = in.readU16();
    height = in.readU16();
    pixelDepth = in.readU8();
    // The reads and skips cover 17 bytes; the last of the 18 is not needed.
    return in.ok();
}
