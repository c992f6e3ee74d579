#pragma once
#include <cstddef>
#include <cstdint>

// A little-endian reader that knows where its buffer ends. A read past the end returns 0
// (or false), reads nothing and clears ok() for good, so callers check once at the end.
class ByteReader {
public:
    ByteReader(const void* data, size_t size) : bytes(static_cast<const unsigned char*>(data)), length(size) {}

    uint8_t readU8();
    uint16_t readU16();
    int16_t readI16();
    uint32_t readU32();
    int32_t readI32();
    float readF32();
    bool readBytes(void* out, size_t n);
    bool skip(size_t n);
    bool seek(size_t pos);

    size_t position() const { return pos; }
    size_t size() const { return length; }
    size_t remaining() const { return length - pos; }
    // True when n more bytes are there (does not fail the reader).
    bool has(size_t n) const { return good && n <= length - pos; }
    bool ok() const { return good; }

private:
    bool take(size_t n);

    const unsigned char* bytes;
    size_t length;
    size_t pos = 0;
    bool good = true;
};
