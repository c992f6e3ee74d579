/*
 * Lets media code load files that exist only in memory. The put functions append little-endian
 * numbers to a byte vector; tga() and lml() use them to lay out whole files, and MemoryFileSystem
 * serves the bytes by name. The writers do not check their input, so a test can also build broken
 * files.
 */
#pragma once
// Small in-memory fixtures for the media tests: a file system, TGA and mesh file writers.
#include <cstdint>
#include <cstring>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/VirtualFileSystem.h"

using Bytes = std::vector<unsigned char>;

class MemoryFileSystem : public VirtualFileSystem {
public:
    std::map<std::string, Bytes> files;
    int opens = 0;

    void put(const std::string& name, const Bytes& bytes) { files[name] = bytes; }
    void put(const std::string& name, const std::string& text) { files[name] = Bytes(text.begin(), text.end()); }

    // Throws a std::string for an unknown name, before the counter moves, so opens counts
    // successful opens only.
    FileData openFile(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end()) throw std::string("openFile failed : ") + name;
        ++opens;
        FileData data;
        data.data = found->second;
        data.size = static_cast<uint32_t>(found->second.size());
        return data;
    }
    bool mount(const std::string&) override { return true; }
};

// Low byte first: 0x1234 is stored as 34 12.
inline void putU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
inline void putU32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}
inline void putF32(Bytes& out, float f) {
    uint32_t v;
    // Copies the bits of the float, not its value converted to an integer.
    std::memcpy(&v, &f, 4);
    putU32(out, v);
}

// An 18-byte TGA header, then the ID field, palette and pixel bytes as given.
inline Bytes tga(uint8_t type, uint8_t mapType, uint8_t depth, uint16_t w, uint16_t h, const Bytes& body,
                 uint8_t idLength = 0, uint16_t mapLength = 0, uint8_t mapBits = 0) {
    // The two zeros after the type are the index of the first palette entry.
    Bytes out = {idLength, mapType, type, 0, 0};
    putU16(out, mapLength);
    out.push_back(mapBits);
    // Four zero bytes place the image origin at x = 0, y = 0.
    for (int i = 0; i < 4; ++i) out.push_back(0);
    putU16(out, w);
    putU16(out, h);
    out.push_back(depth);
    // A descriptor of 0 means that rows run from the bottom up, so the first pixel in the body is
    // bottom-left.
    out.push_back(0);
    for (int i = 0; i < idLength; ++i) out.push_back(0xEE);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A solid 24-bit image of w x h in the colour (r, g, b).
inline Bytes solidTga(uint16_t w, uint16_t h, uint8_t r, uint8_t g, uint8_t b) {
    Bytes body;
    for (int i = 0; i < w * h; ++i) {
        // TGA stores blue first, so the colour is pushed in reverse.
        body.push_back(b);
        body.push_back(g);
        body.push_back(r);
    }
    return tga(2, 0, 24, w, h, body);
}

// The parts of an ".lml" file.
struct LmlSpec {
    float emission[4] = {0, 0, 0, 1};
    std::string texture = "skin.tga";
    std::vector<float> positions;  // 3 per vertex
    std::vector<std::vector<uint16_t>> strips;
    // Lets a test store a length that disagrees with the indices that follow it.
    std::vector<int32_t> stripLengths;  // overrides a strip's stored length when set
    std::vector<uint16_t> triangles;
    std::vector<std::array<float, 4>> spheres;
    std::vector<int32_t> sphereFirst;
    std::vector<uint16_t> collision;
};

// Writes the parts in one fixed order without padding. Each variable part follows its own count,
// so an empty vector still leaves a zero count in the file.
inline Bytes lml(const LmlSpec& spec) {
    Bytes out = {'L', 'M', 'L', '1'};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 4; ++i) putF32(out, c == 1 ? 1.0f : 0.5f);  // ambient, diffuse, specular
    for (float e : spec.emission) putF32(out, e);
    putF32(out, 8.0f);
    Bytes name(256, 0);
    // The name field is always 256 bytes, filled up with zeros; a longer texture name would write
    // past the buffer.
    std::memcpy(name.data(), spec.texture.data(), spec.texture.size());
    out.insert(out.end(), name.begin(), name.end());
    // Positions must come in threes: a remainder is not counted here, yet its floats are still
    // written and would shift everything after them.
    const uint32_t v = static_cast<uint32_t>(spec.positions.size() / 3);
    putU32(out, v);
    for (float p : spec.positions) putF32(out, p);
    // The 16-bit triples of all vertices come before the first float pair, so the two loops cannot
    // be merged.
    for (uint32_t i = 0; i < v; ++i) {
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, 32767);
    }
    for (uint32_t i = 0; i < v; ++i) {
        putF32(out, 0.5f);
        putF32(out, 0.5f);
    }
    putU32(out, static_cast<uint32_t>(spec.strips.size()));
    for (size_t s = 0; s < spec.strips.size(); ++s) {
        // With an override of 5 on a strip of three, the file says 5 and three indices follow.
        int32_t length = s < spec.stripLengths.size() ? spec.stripLengths[s] : int32_t(spec.strips[s].size());
        putU32(out, static_cast<uint32_t>(length));
        for (uint16_t i : spec.strips[s]) putU16(out, i);
    }
    // Counts indices, not triangles: two triangles store 6.
    putU32(out, static_cast<uint32_t>(spec.triangles.size()));
    for (uint16_t i : spec.triangles) putU16(out, i);
    putU32(out, static_cast<uint32_t>(spec.spheres.size()));
    for (size_t i = 0; i < spec.spheres.size(); ++i) {
        for (float f : spec.spheres[i]) putF32(out, f);
        // A sphere without an entry in sphereFirst gets -1, stored as four 0xFF bytes.
        putU32(out, static_cast<uint32_t>(i < spec.sphereFirst.size() ? spec.sphereFirst[i] : -1));
    }
    putU32(out, static_cast<uint32_t>(spec.collision.size()));
    for (uint16_t i : spec.collision) putU16(out, i);
    return out;
}
