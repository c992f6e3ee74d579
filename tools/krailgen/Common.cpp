/*
 * Gives the generator its shared helpers: string handling, file access that throws GenError on
 * failure, and repeatable noise. The noise functions build on one another: hash01() turns a grid
 * corner and a seed into a number, valueNoise() blends four corners, and fbm() adds up octaves of
 * that. They keep no state, so a result depends on the arguments alone.
 */
#include "krailgen/Common.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace gen {

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Empty fields are kept: "a::b" split at ':' gives three parts, and an empty string gives one
// empty part.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) { out.push_back(cur); cur.clear(); } else cur += c;
  }
  out.push_back(cur);
  return out;
}

std::vector<std::string> splitBlanks(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the subtraction would wrap for a shorter string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GenError(path + ": cannot open");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void makeDirs(const std::string& path) {
  std::string cur;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!cur.empty()) mkdir(cur.c_str(), 0755);
    }
    if (i < path.size()) cur += path[i];
  }
}

void writeFile(const std::string& path, const Bytes& bytes) {
  // Write beside, then rename: a build stopped half-way never leaves a torn archive behind.
  std::string tmp = path + ".tmp";
  {
    // The inner block closes the file, flushing its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw GenError(tmp + ": cannot create (" + std::strerror(errno) + ")");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw GenError(tmp + ": write failed");
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) throw GenError(path + ": rename failed");
}

float hash01(int32_t x, int32_t y, int32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the result stays below 1.
  return (h & 0xffffff) * (1.0f / 16777216.0f);
}

// The second remainder handles negatives: -1 with period 4 gives 3. A period of 0 or less means no
// wrapping.
static int wrap(int v, int p) { return p > 0 ? ((v % p) + p) % p : v; }

float valueNoise(float x, float y, int32_t seed, int px, int py) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  // Corners wrap, not coordinates: with px = 4, corner 4 reuses corner 0 and the edges join
  // without a seam.
  int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
  float a = hash01(xa, ya, seed), b = hash01(xb, ya, seed);
  float c = hash01(xa, yb, seed), d = hash01(xb, yb, seed);
  return mix(mix(a, b, sx), mix(c, d, sx), sy);
}

float fbm(float x, float y, int32_t seed, int octaves, int px, int py) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, seed + o * 131, px, py);
    norm += amp;
    // The periods double with the coordinates, so each octave still repeats over the same tile.
    x *= 2; y *= 2; px *= 2; py *= 2; amp *= 0.5f;
  }
  // Dividing by the summed weights, 0.875 for three octaves, brings the result back to the range
  // of one octave.
  return sum / norm;
}

uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) { h ^= c; h *= 16777619u; }
  return h;
}

}  // namespace gen
