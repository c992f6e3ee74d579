#include "krailgen/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <mutex>

namespace gen {

namespace {

// One face for the whole run; FreeType calls are serialised since painting may run on threads.
struct Face {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  std::mutex lock;
  Face() {
    if (FT_Init_FreeType(&lib)) throw GenError("FreeType cannot start");
    if (FT_New_Face(lib, KRAIL_FONT_FILE, 0, &face))
      throw GenError(std::string("font file missing: ") + KRAIL_FONT_FILE + " (Debian package fonts-dejavu-core)");
  }
  ~Face() { FT_Done_Face(face); FT_Done_FreeType(lib); }
};

Face& face() {
  static Face f;
  return f;
}

// Renders one glyph; calls fn(x, y, coverage) with bitmap coordinates relative to the pen
// (y up from the baseline). Returns the advance in pixels.
template <typename Fn>
float glyph(unsigned code, float pixelSize, float xScale, Fn fn) {
  Face& f = face();
  FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
  FT_Matrix m{static_cast<FT_Fixed>(xScale * 65536), 0, 0, 65536};
  FT_Set_Transform(f.face, &m, nullptr);
  if (FT_Load_Char(f.face, code, FT_LOAD_RENDER)) return 0;
  FT_GlyphSlot g = f.face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  for (unsigned r = 0; r < bm.rows; ++r)
    for (unsigned c = 0; c < bm.width; ++c) {
      float cov = bm.buffer[r * bm.pitch + c] / 255.0f;
      if (cov > 0) fn(g->bitmap_left + static_cast<int>(c), g->bitmap_top - 1 - static_cast<int>(r), cov);
    }
  return g->advance.x / 64.0f;
}

}  // namespace

float drawText(Image& img, const std::string& text, float x, float y, float pixelSize, Rgb colour, float xScale,
               float alpha) {
  std::lock_guard<std::mutex> hold(face().lock);
  float pen = x;
  for (unsigned char ch : text) {
    pen += glyph(ch, pixelSize, xScale, [&](int gx, int gy, float cov) {
      img.blend(static_cast<int>(pen) + gx, static_cast<int>(y) + gy, colour, cov * alpha);
    });
  }
  return pen - x;
}

float textWidth(const std::string& text, float pixelSize, float xScale) {
  std::lock_guard<std::mutex> hold(face().lock);
  float w = 0;
  for (unsigned char ch : text) w += glyph(ch, pixelSize, xScale, [](int, int, float) {});
  return w;
}

Image buildFontGrid(int cell) {
  std::lock_guard<std::mutex> hold(face().lock);
  Image img(cell * 16, cell * 8);
  const float size = cell * 0.78f;
  const int half = cell / 2 - 1;  // glyphs advance by half a cell: ink must fit in the middle half
  for (int i = 0; i < 128; ++i) {
    unsigned code = 32 + i;
    if (code > 126) continue;  // codes 127..159 stay blank
    int col = i % 16, row = i / 16;
    // Measure the ink, then condense the glyph until it fits its half cell.
    float scale = 0.68f;
    for (int pass = 0; pass < 4; ++pass) {
      int minx = 1 << 20, maxx = -(1 << 20);
      glyph(code, size, scale, [&](int gx, int, float) { minx = std::min(minx, gx); maxx = std::max(maxx, gx); });
      if (maxx < minx || maxx - minx + 1 <= half) break;
      scale *= static_cast<float>(half) / (maxx - minx + 2);
    }
    int minx = 1 << 20, maxx = -(1 << 20);
    glyph(code, size, scale, [&](int gx, int, float) { minx = std::min(minx, gx); maxx = std::max(maxx, gx); });
    int ox = maxx < minx ? 0 : col * cell + cell / 2 - (minx + maxx + 1) / 2;
    int baseline = (7 - row) * cell + static_cast<int>(cell * 0.24f);  // row 0 is the top band
    glyph(code, size, scale, [&](int gx, int gy, float cov) {
      int px = ox + gx, py = baseline + gy;
      // A faint vertical sheen: white at the top of the letter, cool grey at its foot.
      float t = clamp01(static_cast<float>(gy) / (cell * 0.6f));
      Rgb c{mix(0.80f, 1.0f, t), mix(0.86f, 1.0f, t), 1.0f};
      if (px >= col * cell && px < (col + 1) * cell) img.set(px, py, c * cov, cov);
    });
  }
  return img;
}

}  // namespace gen
