// A float RGBA canvas for painting textures, and the TGA encoders the game reads.
#pragma once

#include "krailgen/Common.h"

namespace gen {

struct Rgb { float r = 0, g = 0, b = 0; };
Rgb parseColour(const std::string& text);  // "r,g,b" in 0..1, or "#rrggbb"
inline Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb lerp(Rgb a, Rgb b, float t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }

class Image {
public:
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}
  int width() const { return w_; }
  int height() const { return h_; }
  // Row 0 is the bottom row (texture v = 0), as the game uploads rows in file order.
  float* at(int x, int y) { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  const float* at(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  void set(int x, int y, Rgb c, float a = 1.0f);
  void add(int x, int y, Rgb c, float a = 0.0f);
  void blend(int x, int y, Rgb c, float a);  // source-over
  void fill(Rgb c, float a = 1.0f);
  // Fills a polygon (virtual coordinates 0..w, 0..h) with 4x4 supersampled coverage.
  void polygon(const std::vector<std::pair<float, float>>& pts, Rgb c, float a = 1.0f);
  void disc(float cx, float cy, float r, Rgb c, float a = 1.0f);
  Bytes tga24() const;
  Bytes tga32() const;
  Bytes tgaGrey() const;  // red channel as 8-bit grey, type 3

private:
  int w_, h_;
  std::vector<float> px_;
};

}  // namespace gen
