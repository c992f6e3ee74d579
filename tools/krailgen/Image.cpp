/*
 * Paints on a float canvas and encodes it as TGA bytes. The shapes work out a coverage for each
 * pixel and hand it to blend(), which, like set() and add(), drops pixels outside the canvas, so a
 * shape may hang over the edge. Painting does not limit the values: add() can push them past 1,
 * and they are clamped to 0..1 only when byte() encodes them.
 */
#include "krailgen/Image.h"

#include <algorithm>
#include <cstdlib>

namespace gen {

Rgb parseColour(const std::string& text) {
  if (!text.empty() && text[0] == '#' && text.size() == 7) {
    // The digit pairs start at 1, 3 and 5, after the '#': "#ff8000" gives 1, 0.502 and 0.
    auto hex = [&](int i) { return std::strtol(text.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
    return {hex(1), hex(3), hex(5)};
  }
  auto parts = split(text, ',');
  if (parts.size() != 3) throw GenError("colour '" + text + "' needs three parts r,g,b");
  return {std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr),
          std::strtof(parts[2].c_str(), nullptr)};
}

void Image::set(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = at(x, y);
  p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = a;
}

void Image::add(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = at(x, y);
  p[0] += c.r; p[1] += c.g; p[2] += c.b; p[3] += a;
}

void Image::blend(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = at(x, y);
  p[0] = mix(p[0], c.r, a); p[1] = mix(p[1], c.g, a); p[2] = mix(p[2], c.b, a);
  // Alpha builds up towards 1 without passing it: 0.5 over 0.5 gives 0.75.
  p[3] = p[3] + a * (1 - p[3]);
}

void Image::fill(Rgb c, float a) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) set(x, y, c, a);
}

void Image::polygon(const std::vector<std::pair<float, float>>& pts, Rgb c, float a) {
  if (pts.size() < 3) return;
  float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
  for (auto& p : pts) {
    minx = std::min(minx, p.first); maxx = std::max(maxx, p.first);
    miny = std::min(miny, p.second); maxy = std::max(maxy, p.second);
  }
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      float xi = pts[i].first, yi = pts[i].second, xj = pts[j].first, yj = pts[j].second;
      // Even-odd rule: each edge to the right of the point flips the answer. The strict comparison
      // on both ends counts a shared vertex once and skips level edges, so the division never sees
      // yj == yi.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  for (int y = std::max(0, int(miny)); y <= std::min(h_ - 1, int(maxy)); ++y)
    for (int x = std::max(0, int(minx)); x <= std::min(w_ - 1, int(maxx)); ++x) {
      int hits = 0;
      // Sixteen samples at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 8 hits blend with half of
      // a.
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
      if (hits) blend(x, y, c, a * hits / 16.0f);
    }
}

void Image::disc(float cx, float cy, float r, Rgb c, float a) {
  for (int y = std::max(0, int(cy - r - 1)); y <= std::min(h_ - 1, int(cy + r + 1)); ++y)
    for (int x = std::max(0, int(cx - r - 1)); x <= std::min(w_ - 1, int(cx + r + 1)); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // The edge fades over one pixel: coverage is 1 at r - 0.5, 0.5 at r and 0 at r + 0.5. The
      // loops reach one pixel past r to take this in.
      float cov = clamp01(r - d + 0.5f);
      if (cov > 0) blend(x, y, c, a * cov);
    }
}

static uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

static void header(Writer& w, int type, int width, int height, int depth) {
  w.u8(0); w.u8(0); w.u8(static_cast<uint8_t>(type));
  w.zeros(5);
  w.u16(0); w.u16(0);
  w.u16(static_cast<uint16_t>(width)); w.u16(static_cast<uint16_t>(height));
  // The low bits of the last byte give the alpha depth. The origin bits stay clear, which in TGA
  // means the bottom row comes first, as the canvas stores it.
  w.u8(static_cast<uint8_t>(depth)); w.u8(depth == 32 ? 8 : 0);
}

Bytes Image::tga24() const {
  Writer w;
  header(w, 2, w_, h_, 24);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) { const float* p = at(x, y); w.u8(byte(p[2])); w.u8(byte(p[1])); w.u8(byte(p[0])); }
  return w.bytes;
}

Bytes Image::tga32() const {
  Writer w;
  header(w, 2, w_, h_, 32);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const float* p = at(x, y);
      w.u8(byte(p[2])); w.u8(byte(p[1])); w.u8(byte(p[0])); w.u8(byte(p[3]));
    }
  return w.bytes;
}

Bytes Image::tgaGrey() const {
  Writer w;
  header(w, 3, w_, h_, 8);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) w.u8(byte(at(x, y)[0]));
  return w.bytes;
}

}  // namespace gen
