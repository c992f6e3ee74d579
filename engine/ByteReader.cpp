/*
 * Decodes little-endian values from a buffer that it points to but does not copy. Reads and skips
 * ask take for room before pos moves, while seek checks its own target.
 */
#include "engine/ByteReader.h"

#include <cstring>

bool ByteReader::take(size_t n) {
    // pos never exceeds length, so this subtraction cannot wrap, whereas pos + n could for a huge
    // n.
    if (!good || n > length - pos) {
        good = false;
        return false;
    }
    return true;
}

uint8_t ByteReader::readU8() {
    if (!take(1)) return 0;
    return bytes[pos++];
}

uint16_t ByteReader::readU16() {
    if (!take(2)) return 0;
    uint16_t v = uint16_t(bytes[pos] | (bytes[pos + 1] << 8));
    pos += 2;
    return v;
}

int16_t ByteReader::readI16() { return int16_t(readU16()); }

uint32_t ByteReader::readU32() {
    if (!take(4)) return 0;
    uint32_t v = uint32_t(bytes[pos]) | (uint32_t(bytes[pos + 1]) << 8) | (uint32_t(bytes[pos + 2]) << 16) |
                 (uint32_t(bytes[pos + 3]) << 24);
    pos += 4;
    return v;
}

int32_t ByteReader::readI32() { return int32_t(readU32()); }

float ByteReader::readF32() {
    uint32_t bits = readU32();
    float f;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&f, &bits, 4);
    return f;
}

bool ByteReader::readBytes(void* out, size_t n) {
    if (!take(n)) return false;
    if (n) std::memcpy(out, bytes + pos, n);
    pos += n;
    return true;
}

bool ByteReader::skip(size_t n) {
    if (!take(n)) return false;
    pos += n;
    return true;
}

bool ByteReader::seek(size_t p) {
    if (!good || p > length) {
        good = false;
        return false;
    }
    pos = p;
    return true;
}
