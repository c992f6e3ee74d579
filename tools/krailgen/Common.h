// Shared helpers of the content generator: errors that name their source line, byte writers,
// and deterministic noise (the generator never uses a global random state).
#pragma once

#include <cmath>
#include <cstring>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gen {

using Bytes = std::vector<uint8_t>;

// A content fault: the text is "file:line: what" so the build log points at the culprit.
class GenError : public std::runtime_error {
public:
  GenError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
  explicit GenError(const std::string& what) : std::runtime_error(what) {}
};

struct Writer {
  Bytes bytes;
  void u8(uint8_t v) { bytes.push_back(v); }
  void u16(uint16_t v) { u8(v & 0xff); u8(v >> 8); }
  void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
  void u32(uint32_t v) { u16(v & 0xffff); u16(v >> 16); }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void f32(float v) { uint32_t b; static_assert(sizeof b == sizeof v); std::memcpy(&b, &v, 4); u32(b); }
  void raw(const void* p, size_t n) { auto c = static_cast<const uint8_t*>(p); bytes.insert(bytes.end(), c, c + n); }
  void text(const std::string& s) { raw(s.data(), s.size()); }
  void zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
};

std::string lower(std::string s);
std::string trim(const std::string& s);
std::vector<std::string> split(const std::string& s, char sep);
std::vector<std::string> splitBlanks(const std::string& s);
bool endsWith(const std::string& s, const std::string& tail);
bool startsWith(const std::string& s, const std::string& head);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);
void makeDirs(const std::string& path);

// Integer hash to [0, 1): the root of all procedural noise.
float hash01(int32_t x, int32_t y, int32_t seed);
// Smooth value noise, tiling with the given periods (0 = no tiling).
float valueNoise(float x, float y, int32_t seed, int periodX = 0, int periodY = 0);
// Fractal sum of octaves of value noise in [0, 1].
float fbm(float x, float y, int32_t seed, int octaves, int periodX = 0, int periodY = 0);

// A small deterministic generator (xorshift), one per asset, seeded from the recipe.
class Rng {
public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) { if (!state_) state_ = 1; }
  uint32_t next() { state_ ^= state_ << 13; state_ ^= state_ >> 17; state_ ^= state_ << 5; return state_; }
  float unit() { return (next() >> 8) * (1.0f / 16777216.0f); }
  float range(float a, float b) { return a + (b - a) * unit(); }
private:
  uint32_t state_;
};

uint32_t fnv1a(const std::string& s);

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float a, float b, float x) { float t = clamp01((x - a) / (b - a)); return t * t * (3 - 2 * t); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr float kPi = 3.14159265358979f;

}  // namespace gen
