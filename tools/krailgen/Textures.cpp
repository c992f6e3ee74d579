/*
 * Paints textures from recipes: each kind has a painter that reads its keys and fills a float
 * image, and paintTexture picks the painter, settles the output format and encodes the result as
 * TGA. Painters must read all their keys before they return, because the check for unknown keys
 * follows directly. Row 0 is the bottom of the picture, so a growing y or v goes up. Randomness
 * comes from seeded noise and hashes, which makes a picture depend on its recipe alone.
 */
#include "krailgen/Textures.h"

#include <algorithm>

#include "krailgen/Font.h"

namespace gen {

namespace {

// Drawing surface for shapes centred on the image. The axes are scaled separately, so a circle in
// normalised units becomes an ellipse on a non-square image. At width 64 the outer pixel centres
// lie at -0.984 and 0.984.
struct Canvas {
  Image img;
  float cx, cy, hw, hh;  // centre and half sizes in pixels
  explicit Canvas(int w, int h) : img(w, h), cx(w * 0.5f), cy(h * 0.5f), hw(w * 0.5f), hh(h * 0.5f) {}
  // Normalised coordinates of a pixel centre: -1..1 on both axes.
  void norm(int x, int y, float& nx, float& ny) const { nx = (x + 0.5f - cx) / hw; ny = (y + 0.5f - cy) / hh; }
};

// "w" wins over "size", which wins over the default. "size" is looked up even when "w" is present,
// so giving both passes the unknown-key check.
int sizeW(const Recipe& r, int def) { return r.integer("w", r.integer("size", def)); }
int sizeH(const Recipe& r, int def) { return r.integer("h", r.integer("size", def)); }

// Additive sprites keep black as "nothing"; alpha = brightest channel serves the blended buckets.
void alphaFromColour(Image& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      float* p = img.at(x, y);
      // Clamped before the maximum is taken, so alpha stays within 0..1 even where glows have
      // added up beyond white.
      for (int k = 0; k < 3; ++k) p[k] = clamp01(p[k]);
      p[3] = std::max({p[0], p[1], p[2]});
    }
}

Image glow(const Recipe& r) {
  Canvas c(sizeW(r, 64), sizeH(r, 64));
  Rgb outer = r.colour("colour"), core = r.colour("core", {1, 1, 1});
  float power = r.num("power", 2.0f), coreSize = r.num("coresize", 0.25f), radius = r.num("radius", 1.0f);
  int rays = r.integer("rays", 0);
  float rayGain = r.num("raygain", 0.8f), raySharp = r.num("raysharp", 24.0f);
  float noise = r.num("noise", 0.0f), gain = r.num("gain", 1.0f);
  float ringAt = r.num("ring", 0.0f), ringWidth = r.num("ringwidth", 0.1f);
  int seed = r.integer("seed", 1);
  for (int y = 0; y < c.img.height(); ++y)
    for (int x = 0; x < c.img.width(); ++x) {
      float nx, ny;
      c.norm(x, y, nx, ny);
      float d = std::sqrt(nx * nx + ny * ny) / radius;
      // The test on d is needed: a negative base with a fractional power would give NaN outside
      // the radius.
      float body = d < 1 ? std::pow(1 - d, power) : 0.0f;
      float hot = std::exp(-(d * d) / (coreSize * coreSize));
      if (rays > 0 && d < 1) {
        float a = std::atan2(ny, nx);
        // The absolute cosine of half the angle gives exactly rays spikes: with 4 they point
        // right, up, left and down. A higher raysharp makes them thinner.
        float spike = std::pow(std::fabs(std::cos(rays * a * 0.5f)), raySharp);
        body += rayGain * spike * (1 - d) * (1 - d);
      }
      if (ringAt > 0) {
        float k = (d - ringAt) / ringWidth;
        body += 0.8f * std::exp(-k * k);
      }
      if (noise > 0) {
        float n = fbm(nx * 3 + 7, ny * 3 + 7, seed, 4);
        // Noise of 0.5 leaves the brightness alone. With noise = 0.4 the factor runs from 0.6 at n
        // = 0 to 1.4 at n = 1; the hot core is not affected.
        body *= 1 - noise + noise * 2 * n;
      }
      Rgb col = outer * (body * gain) + core * (hot * gain);
      // The Gaussian core and the ring never quite reach zero, so everything outside the radius is
      // forced to black.
      if (d >= 1) col = {0, 0, 0};
      c.img.set(x, y, col, 1);
    }
  return c.img;
}

Image streak(const Recipe& r) {
  Canvas c(sizeW(r, 64), sizeH(r, 32));
  Rgb outer = r.colour("colour"), core = r.colour("core", {1, 1, 1});
  float thick = r.num("thick", 0.35f), head = r.num("head", 0.0f), gain = r.num("gain", 1.0f);
  float coreThick = r.num("corethick", 0.12f);
  int waves = r.integer("waves", 0);
  for (int y = 0; y < c.img.height(); ++y)
    for (int x = 0; x < c.img.width(); ++x) {
      float nx, ny;
      c.norm(x, y, nx, ny);
      // Bend for wave-shaped shots: a crescent that opens backwards.
      float by = ny, bx = nx;
      // Shifts the profile back by the square of the height: at the upper and lower rim the
      // brightest point sits at nx = -0.6, in the middle at 0.
      if (waves) bx = nx + 0.6f * ny * ny;
      float along = std::max(0.0f, 1 - bx * bx);
      // This comes to 1 + 0.5 * head * bx, clamped. head = 1 dims the tail to half at bx = -1 and
      // leaves the front half at full strength; a negative head dims the other end.
      float taper = head != 0 ? clamp01(0.5f + 0.5f * head * bx + 0.5f) : 1.0f;
      float body = along * std::exp(-(by * by) / (thick * thick)) * taper;
      float hot = along * along * std::exp(-(by * by) / (coreThick * coreThick)) * taper;
      // Fades the outer 15 % on each side to black, so the sprite shows no hard border where the
      // glow is still bright.
      float edge = smoothstep(1.0f, 0.85f, std::fabs(nx)) * smoothstep(1.0f, 0.85f, std::fabs(ny));
      Rgb col = (outer * body + core * hot) * (gain * edge);
      c.img.set(x, y, col, 1);
    }
  return c.img;
}

Image ring(const Recipe& r) {
  Canvas c(sizeW(r, 128), sizeH(r, 128));
  Rgb col = r.colour("colour"), inner = r.colour("inner", {0, 0, 0});
  float at = r.num("radius", 0.75f), width = r.num("width", 0.12f), fill = r.num("fill", 0.0f);
  int notches = r.integer("notches", 0);
  float gain = r.num("gain", 1.0f);
  for (int y = 0; y < c.img.height(); ++y)
    for (int x = 0; x < c.img.width(); ++x) {
      float nx, ny;
      c.norm(x, y, nx, ny);
      float d = std::sqrt(nx * nx + ny * ny);
      float k = (d - at) / width;
      // At a distance of width from the ring line the brightness has fallen to exp(-2), about
      // 0.14.
      float v = std::exp(-k * k * 2);
      // Softer wake inside the ring, as a shock front leaves behind.
      if (d < at) v += fill * std::pow(d / at, 3.0f);
      if (notches > 0) {
        float a = std::atan2(ny, nx);
        float s = 0.5f + 0.5f * std::cos(notches * a);
        // The cosine peaks notches times around the circle; between the peaks the ring drops to 35
        // % instead of vanishing.
        v *= 0.35f + 0.65f * smoothstep(0.2f, 0.6f, s);
      }
      if (d > 0.98f) v *= smoothstep(1.0f, 0.98f, d);
      Rgb out = col * v + inner * std::max(0.0f, 1 - d / at) * (d < at ? 1.0f : 0.0f);
      c.img.set(x, y, out * gain, 1);
    }
  return c.img;
}

Image puff(const Recipe& r) {
  Canvas c(sizeW(r, 64), sizeH(r, 64));
  Rgb col = r.colour("colour"), core = r.colour("core", col);
  float gain = r.num("gain", 1.0f), detail = r.num("detail", 3.0f);
  int seed = r.integer("seed", 3);
  for (int y = 0; y < c.img.height(); ++y)
    for (int x = 0; x < c.img.width(); ++x) {
      float nx, ny;
      c.norm(x, y, nx, ny);
      float d = std::sqrt(nx * nx + ny * ny);
      float n = fbm(nx * detail + 11, ny * detail + 5, seed, 5);
      // Noise moves the start of the fade, which makes the outline ragged: at n = 0 the puff is
      // solid up to d = 0.30, at n = 1 up to 0.70. Both reach zero at 0.85, inside the image edge.
      float edge = 1 - smoothstep(0.45f + 0.4f * n, 1.0f, d + 0.15f);
      float v = edge * (0.55f + 0.6f * n);
      Rgb out = lerp(col, core, clamp01(1 - d * 1.4f)) * (v * gain);
      c.img.set(x, y, out, 1);
    }
  return c.img;
}

// One frame of a fireball at age t in 0..1, drawn into a cell.
void fireball(Image& img, int ox, int oy, int cell, float t, int seed) {
  // The square root makes growth fast at first: the radius goes from 0.35 to 0.65 in the first
  // quarter of the life and ends at 0.95.
  float radius = 0.35f + 0.6f * std::sqrt(t);
  float heat = std::pow(1 - t, 1.4f);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      float nx = (x + 0.5f) / cell * 2 - 1, ny = (y + 0.5f) / cell * 2 - 1;
      float d = std::sqrt(nx * nx + ny * ny) / radius;
      // The sample point drifts with t while the seed stays fixed, so consecutive frames show the
      // same cloud churning rather than unrelated noise.
      float n = fbm(nx * 2.5f + t * 3, ny * 2.5f - t * 2, seed, 5);
      float shape = 1 - smoothstep(0.55f + 0.35f * n, 1.0f, d);
      if (shape <= 0) continue;
      float inner = clamp01(1 - d) * heat;
      float k = clamp01(inner * 1.6f + n * 0.5f * heat);
      // Temperature ramp: white core, yellow, orange, red, then sooty brown as it cools.
      Rgb smoke{0.22f, 0.18f, 0.16f};
      Rgb red{0.85f, 0.18f, 0.04f}, orange{1.0f, 0.55f, 0.1f}, yellow{1.0f, 0.9f, 0.45f}, white{1, 1, 0.95f};
      // Three linear pieces that meet at k = 0.33 and 0.66, so the ramp has no colour jumps. As
      // heat falls with age, k sinks and the ball passes through red to smoke.
      Rgb colour = k < 0.33f ? lerp(smoke, red, k / 0.33f)
                 : k < 0.66f ? lerp(red, orange, (k - 0.33f) / 0.33f)
                             : lerp(orange, yellow, (k - 0.66f) / 0.34f);
      if (k > 0.9f) colour = lerp(colour, white, (k - 0.9f) / 0.1f);
      // Full strength until t = 0.8, then linear to zero, so a frame at t = 1 is black.
      float fade = t < 0.8f ? 1.0f : (1 - t) / 0.2f;
      // Cell coordinates span 2 units, so 3 / cell is one and a half pixels. This dark rim keeps
      // neighbouring frames of a sheet from bleeding into each other when the texture is filtered.
      float edge = smoothstep(0, 3.0f / cell, std::min({nx + 1, 1 - nx, ny + 1, 1 - ny}));
      img.set(ox + x, oy + y, colour * (shape * fade * (0.35f + 0.65f * (1 - t * 0.5f)) * edge), 1);
    }
}

Image sheet(const Recipe& r) {
  int cell = r.integer("cell", 64);
  int seed = r.integer("seed", 5);
  Image img(cell * 4, cell * 4);
  // Sixteen ages from 0 to 1, left to right and then row by row from row 0. Dividing by 15 makes
  // the last frame land on t = 1.
  for (int k = 0; k < 16; ++k) fireball(img, (k % 4) * cell, (k / 4) * cell, cell, k / 15.0f, seed);
  return img;
}

// A single fireball frame. The image is square and takes its side from "w" or "size"; "h" is never
// read, so giving it is an error.
Image fire(const Recipe& r) {
  int size = sizeW(r, 64);
  Image img(size, size);
  fireball(img, 0, 0, size, r.num("age", 0.2f), r.integer("seed", 9));
  return img;
}

Image lightning(const Recipe& r) {
  int fw = r.integer("framew", 32), h = r.integer("h", 128), frames = r.integer("frames", 4);
  Rgb col = r.colour("colour"), core = r.colour("core", {1, 1, 1});
  Image img(fw * frames, h);
  Rng rng(static_cast<uint32_t>(r.integer("seed", 7)));
  for (int f = 0; f < frames; ++f) {
    // Midpoint displacement path from bottom to top, then a glow around it.
    std::vector<float> xs(h + 1, 0.0f);
    int n = 1;
    // Both ends stay at offset 0, so each bolt starts and finishes in the middle of its frame.
    std::vector<float> pts{0, 0};
    for (int level = 0; level < 6; ++level) {
      std::vector<float> next;
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        next.push_back(pts[i]);
        // Each level halves the largest shift: ±1 at level 0, ±1/32 at level 5. Six rounds turn 2
        // points into 65. The Rng runs on from frame to frame, which gives each frame its own
        // path.
        next.push_back((pts[i] + pts[i + 1]) * 0.5f + rng.range(-1, 1) * 0.5f / (1 << level) * 2);
      }
      next.push_back(pts.back());
      pts = next;
      n *= 2;
    }
    for (int y = 0; y < h; ++y) {
      float t = static_cast<float>(y) / (h - 1) * (pts.size() - 1);
      // The cap keeps i + 1 valid on the last row, where t is 64: i becomes 63 and the blend
      // weight 1.
      size_t i = std::min(static_cast<size_t>(t), pts.size() - 2);
      float off = mix(pts[i], pts[i + 1], t - i);
      float centre = fw * 0.5f + off * fw * 0.3f;
      for (int x = 0; x < fw; ++x) {
        float d = std::fabs(x + 0.5f - centre) / (fw * 0.5f);
        float v = std::exp(-d * d * 30) + 0.4f * std::exp(-d * d * 5);
        // Fades the lowest and highest 8 % of the bolt, so it does not end in a cut edge.
        float ends = smoothstep(0, 0.08f, static_cast<float>(y) / h) * smoothstep(1, 0.92f, static_cast<float>(y) / h);
        img.set(f * fw + x, y, (col * v + core * std::exp(-d * d * 120)) * ends, 1);
      }
    }
  }
  return img;
}

// Metal hull plating for meshes: panels, seams, rivets, grime and a livery stripe.
Image hull(const Recipe& r) {
  int w = sizeW(r, 256), h = sizeH(r, 256);
  Image img(w, h);
  Rgb base = r.colour("colour"), accent = r.colour("accent", base * 0.6f), lights = r.colour("lights", {0, 0, 0});
  float panel = r.num("panel", 32.0f), grime = r.num("grime", 0.25f);
  float stripeAt = r.num("stripe", 0.5f), stripeWidth = r.num("stripewidth", 0.08f);
  int seed = r.integer("seed", 11);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int row = static_cast<int>(y / panel);
      // Each row is pushed sideways by its own random amount, so vertical seams are staggered like
      // brickwork. colIndex and px below must use the same shift, or tint and seams would part.
      float shift = hash01(row, 0, seed) * panel;
      int colIndex = static_cast<int>((x + shift) / panel);
      float px = std::fmod(x + shift, panel), py = std::fmod(static_cast<float>(y), panel);
      float tint = 0.85f + 0.25f * hash01(colIndex, row, seed + 1);
      Rgb c = base * tint;
      float n = fbm(x * 8.0f / w, y * 8.0f / h, seed + 2, 4, 8, 8);
      c = c * (1 - grime + grime * 1.6f * n);
      float v = static_cast<float>(y) / h;
      // The stripe replaces the plate colour before seams and rivets are applied, so these still
      // show through the paint.
      if (std::fabs(v - stripeAt) < stripeWidth) c = accent * (0.9f + 0.2f * n);
      // A darker border around the stripe, a quarter of its half-width thick: with 0.08 it covers
      // distances from 0.08 to 0.10.
      if (std::fabs(v - stripeAt) < stripeWidth * 1.25f && std::fabs(v - stripeAt) >= stripeWidth) c = c * 0.5f;
      // Seams: a dark line with a bright lip below it.
      if (px < 1.0f || py < 1.0f) c = c * 0.35f;
      else if (px < 2.0f || py < 2.0f) c = c * 1.25f;
      // Rivets near the corners of each panel.
      float rx = std::fmod(px, panel - 4), ry = std::fmod(py, panel - 4);
      if (std::hypot(rx - 4, ry - 4) < 1.2f) c = c * 1.4f;
      // Small running lights on some panels.
      if (lights.r + lights.g + lights.b > 0 && hash01(colIndex, row, seed + 3) > 0.82f &&
          std::hypot(px - panel * 0.5f, py - panel * 0.5f) < panel * 0.12f)
        c = lights;
      img.set(x, y, c, 1);
    }
  return img;
}

// Skies and space: horizontal wrap, since the backdrops scroll in u.
Image sky(const Recipe& r) {
  int w = sizeW(r, 512), h = sizeH(r, 256);
  Image img(w, h);
  Rgb top = r.colour("top"), horizon = r.colour("horizon"), bottom = r.colour("bottom", horizon * 0.6f);
  Rgb cloud = r.colour("cloud", {1, 1, 1});
  float clouds = r.num("clouds", 0.4f), horizonAt = r.num("horizonat", 0.35f);
  float sunX = r.num("sunx", -1), sunY = r.num("suny", 0.6f), sunSize = r.num("sunsize", 0.05f);
  Rgb sun = r.colour("sun", {1, 0.95f, 0.8f});
  Rgb hills = r.colour("hills", {-1, -1, -1});
  float stars = r.num("stars", 0.0f);
  int seed = r.integer("seed", 13);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      // The power of 0.7 moves away from the horizon colour quickly and then levels off towards
      // the top.
      Rgb c = v > horizonAt ? lerp(horizon, top, std::pow((v - horizonAt) / (1 - horizonAt), 0.7f))
                            : lerp(bottom, horizon, v / horizonAt);
      if (stars > 0 && v > horizonAt) {
        float s = hash01(x, y, seed + 9);
        // stars = 1 lights about one pixel in a hundred. The part of s above the threshold is
        // stretched to 0..1 as brightness, then scaled by height so that stars fade out near the
        // horizon.
        if (s > 1 - stars * 0.01f) c = c + Rgb{1, 1, 1} * (0.5f * (v - horizonAt) * ((s - (1 - stars * 0.01f)) / (stars * 0.01f)));
      }
      // A negative sunx, the default, means no sun.
      if (sunX >= 0) {
        float dx = std::fabs(u - sunX);
        // Takes the shorter way round the wrap: for u = 0.95 and a sun at 0.05 the distance is
        // 0.1, not 0.9. The factor w / h then keeps the disc round in pixels.
        dx = std::min(dx, 1 - dx) * w / h;
        float d = std::hypot(dx, v - sunY);
        c = c + sun * (std::exp(-d * d / (sunSize * sunSize)) + 0.35f * std::exp(-d / (sunSize * 6)));
      }
      if (clouds > 0) {
        // The period of 8 matches the factor on u, so left and right edges join; change both
        // together. The 0 leaves the vertical without a period, which does not need to tile.
        float n = fbm(u * 8, v * 5, seed, 5, 8, 0);
        float band = smoothstep(horizonAt - 0.05f, horizonAt + 0.15f, v) * smoothstep(1.0f, 0.55f, v);
        float k = smoothstep(0.5f, 0.8f, n) * clouds * band;
        c = lerp(c, cloud * (0.8f + 0.3f * n), k);
      }
      if (hills.r >= 0) {
        // Just u varies here, so the noise is a one-dimensional ridge line whose height scales
        // with the horizon. Hills come last and cover sky, sun and clouds; a negative red switches
        // them off.
        float ridge = horizonAt * (0.55f + 0.5f * fbm(u * 6, 3.5f, seed + 4, 4, 6, 0));
        if (v < ridge) c = lerp(bottom, hills, smoothstep(0.0f, ridge, v));
      }
      img.set(x, y, c, 1);
    }
  return img;
}

Image nebula(const Recipe& r) {
  int w = sizeW(r, 512), h = sizeH(r, 256);
  Image img(w, h);
  Rgb base = r.colour("colour", {0.01f, 0.01f, 0.04f});
  Rgb a = r.colour("a"), b = r.colour("b");
  float stars = r.num("stars", 1.0f), density = r.num("density", 0.6f);
  int seed = r.integer("seed", 17);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      float n1 = fbm(u * 4, v * 2, seed, 6, 4, 0);
      float n2 = fbm(u * 6 + 3, v * 3 + 1, seed + 1, 5, 6, 0);
      // density sets how low the noise may be and still show: at 0.6 clouds begin at n1 = 0.4.
      float cloud = smoothstep(1 - density, 1.0f, n1);
      // The second cloud is dimmed by up to half where the first is thick, which keeps the two
      // colours apart.
      Rgb c = base + a * (cloud * 0.9f) + b * (smoothstep(0.55f, 0.95f, n2) * 0.7f * (1 - cloud * 0.5f));
      float s = hash01(x, y, seed + 7);
      // stars = 1 puts the cut at 0.996, so about one pixel in 250 is a star; k then spreads their
      // brightness from 0.3 to 1.
      float cut = 1 - 0.004f * stars;
      if (s > cut) {
        float k = (s - cut) / (1 - cut);
        c = c + Rgb{0.8f + 0.2f * k, 0.85f, 1.0f} * (0.3f + 0.7f * k);
      }
      img.set(x, y, c, 1);
    }
  return img;
}

// Mostly bright, with soft dark drifts: the second backdrop layer multiplies the first.
Image mask(const Recipe& r) {
  int w = sizeW(r, 256), h = sizeH(r, 256);
  Image img(w, h);
  float depth = r.num("depth", 0.45f);
  int seed = r.integer("seed", 19);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      float n = fbm(u * 5, v * 5, seed, 5, 5, 5);
      // Runs from 1 down to 1 - depth, so at the default 0.45 the darkest drift still lets 55 %
      // through.
      float k = 1 - depth * smoothstep(0.45f, 0.75f, n);
      img.set(x, y, {k, k, k * 1.02f}, 1);
    }
  return img;
}

// Ground textures: tiled both ways.
Image terrain(const Recipe& r) {
  int w = sizeW(r, 256), h = sizeH(r, 256);
  Image img(w, h);
  Rgb a = r.colour("a"), b = r.colour("b"), c2 = r.colour("c", a);
  std::string style = r.str("style", "rough");
  int seed = r.integer("seed", 23);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      // The periods equal the factors on u and v, and the styles below follow the same rule; a
      // mismatch would show a seam between tiles.
      float n = fbm(u * 8, v * 8, seed, 5, 8, 8);
      Rgb c = lerp(a, b, n);
      if (style == "city") {
        // Blocks and streets with lit windows.
        float bx = std::fmod(u * 8, 1.0f), by = std::fmod(v * 8, 1.0f);
        bool street = bx < 0.12f || by < 0.12f;
        if (street) c = c2 * (0.7f + 0.3f * n);
        else if (hash01(static_cast<int>(u * 64), static_cast<int>(v * 64), seed) > 0.93f) c = Rgb{0.9f, 0.7f, 0.35f};
        // Dashes along the middle of the streets that run in v: 0.06 is half the street width, and
        // v * 64 gives eight dashes per block.
        if (street && std::fabs(bx - 0.06f) < 0.01f && std::fmod(v * 64, 1.0f) < 0.5f) c = Rgb{0.9f, 0.9f, 0.6f};
      } else if (style == "dunes") {
        // 40 half waves make 20 full ones, a whole number, so the ripples meet at the tile edge.
        // The noise bends them.
        float ripple = 0.5f + 0.5f * std::sin((v * 40 + n * 6) * kPi);
        c = lerp(a, b, clamp01(0.3f * ripple + 0.7f * n));
      } else if (style == "alien") {
        float cells = valueNoise(u * 16, v * 16, seed + 3, 16, 16);
        // Veins follow the contour where the noise crosses 0.5, which gives thin connected lines
        // instead of spots.
        float veins = 1 - smoothstep(0.0f, 0.06f, std::fabs(fbm(u * 6, v * 6, seed + 5, 4, 6, 6) - 0.5f));
        c = lerp(lerp(a, b, cells), c2, veins);
      }
      img.set(x, y, c, 1);
    }
  return img;
}

// Height maps: 8-bit grey; the lines nearest the camera stay low so the play plane is clear.
Image heightmap(const Recipe& r) {
  // The size comes from "w" and "h" directly; "size" is not read and would be refused as an
  // unknown key.
  int w = r.integer("w", 256), h = r.integer("h", 64);
  if (w < 256 || h < 64 || w % 2) r.fail(r.name + ": height maps must be at least 256 x 64 with an even width");
  Image img(w, h);
  std::string style = r.str("style", "hills");
  float near = r.num("near", 0.12f), far = r.num("far", 0.85f);
  int clearLines = r.integer("clear", 15);
  int seed = r.integer("seed", 29);
  for (int line = 0; line < h; ++line)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w;
      float depth = static_cast<float>(line) / (h - 1);  // 0 nearest the camera
      float n = fbm(u * 8, depth * 3, seed, 5, 8, 0);
      float v;
      if (style == "city") {
        // Terraces: blocks of even height with streets between them, softened by noise.
        int block = static_cast<int>(u * 32);
        // One random height per block of 8 lines and 1/32 of the width. The streets below use the
        // first quarter of a block's width and its first line, lowered to 75 %.
        float tall = hash01(block, line / 8, seed);
        v = n * 0.45f + (tall > 0.5f ? tall : 0.25f) * 0.55f;
        if (static_cast<int>(u * 128) % 4 == 0 || line % 8 == 0) v *= 0.75f;
      } else if (style == "dunes") {
        // 12 half waves across the width make six full ones, so the left and right edges match.
        v = 0.5f + 0.5f * std::sin(u * kPi * 12 + n * 5 + depth * 4);
        v = v * 0.6f + n * 0.4f;
      } else if (style == "spikes") {
        float cell = valueNoise(u * 24, depth * 10, seed + 1, 24, 0);
        // Cubing pushes middling values down and leaves the peaks, so the spikes stand apart on
        // low ground.
        v = std::pow(cell, 3.0f) * 1.2f + n * 0.35f;
      } else {
        v = n;
      }
      // From the clear strip to three quarters of the depth the scale climbs from near to far,
      // then stays there.
      float ramp = line < clearLines ? near : mix(near, far, smoothstep(static_cast<float>(clearLines), h * 0.75f, static_cast<float>(line)));
      // With near = 0.12 the clear strip stays between 0.072 and 0.12 for noise in 0..1, whatever
      // the style. Behind it half of near is added as a base, so valleys do not fall to zero.
      float value = line < clearLines ? near * (0.6f + 0.4f * n) : clamp01(v) * ramp + near * 0.5f;
      img.set(x, line, {value, value, value}, 1);
    }
  return img;
}

// Words on a backdrop: the logos and the title.
Image logo(const Recipe& r) {
  int w = sizeW(r, 512), h = sizeH(r, 256);
  Image img(w, h);
  Rgb bgTop = r.colour("top", {0, 0, 0}), bgBottom = r.colour("bottom", {0, 0, 0});
  Rgb ink = r.colour("colour"), glowCol = r.colour("glow", ink * 0.5f);
  int seed = r.integer("seed", 31);
  float stars = r.num("stars", 0.0f);
  // Widens the letters when the picture is shown wider than its pixels (a 2:1 image on a 4:3 screen).
  float stretch = r.num("stretch", 1.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = lerp(bgBottom, bgTop, static_cast<float>(y) / h);
      if (stars > 0 && hash01(x, y, seed) > 1 - stars * 0.003f) c = c + Rgb{0.7f, 0.7f, 0.8f};
      img.set(x, y, c, 1);
    }
  auto line = [&](const std::string& key, const std::string& sizeKey, const std::string& yKey, Rgb colour, float defY,
                  float defSize) {
    // Without its text a line reads none of its size and position keys, so a "textsize" without
    // "text" is reported as unknown.
    if (!r.has(key)) return;
    std::string text = r.str(key);
    // Recipe words are split at blanks, so a value writes its spaces as underscores.
    for (auto& ch : text) if (ch == '_') ch = ' ';
    float size = r.num(sizeKey, defSize) * h;
    float width = textWidth(text, size, stretch);
    // Text wider than 96 % of the image is shrunk in height as well, then measured again so that
    // centring uses the final width.
    if (width > w * 0.96f) { size *= w * 0.96f / width; width = textWidth(text, size, stretch); }
    float x = (w - width) * 0.5f, y = r.num(yKey, defY) * h;
    // Glow: the text drawn many times, spread and faint, under the crisp ink.
    Image halo(w, h);
    drawText(halo, text, x, y, size, {1, 1, 1}, stretch);
    int rad = std::max(2, static_cast<int>(size * 0.12f));
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        float sum = 0;
        for (int k = -rad; k <= rad; k += 2)
          for (int j = -rad; j <= rad; j += 2) {
            int sx = xx + j, sy = yy + k;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) sum += halo.at(sx, sy)[3];
          }
        // Steps of 2 from -rad to rad make rad + 1 samples per axis, so this is the average
        // coverage, raised a little. With rad = 4 that is 25 samples. Samples outside the image
        // count as empty.
        float g = sum / ((rad + 1) * (rad + 1)) * 1.2f;
        if (g > 0) { float* p = img.at(xx, yy); p[0] += glowCol.r * g; p[1] += glowCol.g * g; p[2] += glowCol.b * g; }
      }
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        float a = halo.at(xx, yy)[3];
        if (a > 0) {
          // Shades the letters from 75 % of the colour at the bottom to a lighter tone at the top.
          float t = clamp01((yy - y) / size);
          img.blend(xx, yy, lerp(colour * 0.75f, colour + Rgb{0.2f, 0.2f, 0.2f}, t), a);
        }
      }
  };
  line("text", "textsize", "texty", ink, 0.45f, 0.3f);
  // "subcolour" is read as an argument even when there is no "sub", so it is accepted on its own.
  line("sub", "subsize", "suby", r.colour("subcolour", ink * 0.8f), 0.2f, 0.1f);
  return img;
}

Image tunnel(const Recipe& r) {
  int w = sizeW(r, 256), h = sizeH(r, 256);
  Image img(w, h);
  Rgb a = r.colour("a"), b = r.colour("b");
  int seed = r.integer("seed", 37);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      // Eight ribs and twelve lengthwise lines, whole numbers, so the pattern tiles; the high
      // powers narrow each cosine to a thin bright line.
      float ribs = std::pow(0.5f + 0.5f * std::cos(v * kPi * 16), 8.0f);
      float lines = std::pow(0.5f + 0.5f * std::cos(u * kPi * 24), 16.0f);
      float n = fbm(u * 8, v * 8, seed, 4, 8, 8);
      Rgb c = lerp(a, b, n * 0.6f) + b * (ribs * 0.9f + lines * 0.4f);
      img.set(x, y, c, 1);
    }
  return img;
}

Image flat(const Recipe& r) {
  Image img(sizeW(r, 8), sizeH(r, 8));
  img.fill(r.colour("colour"), r.num("alpha", 1.0f));
  return img;
}

// Panel and button art: a bevelled bar whose light edge is at the top.
Image frame(const Recipe& r) {
  int w = sizeW(r, 64), h = sizeH(r, 64);
  Image img(w, h);
  Rgb col = r.colour("colour"), edge = r.colour("edge", col * 1.6f);
  std::string shape = r.str("shape", "bar");
  float border = r.num("border", 0.18f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      Rgb c;
      // Panel border pieces run from the panel side (coordinate 0) to the outer side (1): the
      // panel colour, a bright rim, a darker lip; corners are rounded through their alpha.
      auto rim = [&](float d) {
        float line = std::exp(-std::pow((d - 0.55f) / 0.16f, 2.0f));
        return lerp(col, edge, line) * (d > 0.8f ? 1.0f - 0.5f * (d - 0.8f) / 0.2f : 1.0f);
      };
      if (shape == "edgev" || shape == "edgeu") {
        c = rim(shape == "edgev" ? v : u);
      } else if (shape == "corner") {
        // Distance from the corner that touches the panel, so the rim bends in a quarter circle
        // and meets the straight edge pieces at the same distances.
        float d = std::hypot(u, v);
        c = rim(std::min(d, 1.0f));
        img.set(x, y, c, 1 - smoothstep(0.92f, 1.0f, d));
        continue;
      } else {
        // The distance to the nearest side drives the bevel: pure edge colour at the border, pure
        // face colour once border is reached. Both get lighter with v.
        float m = std::min({u, 1 - u, v, 1 - v});
        float bevel = smoothstep(0.0f, border, m);
        c = lerp(edge * (0.6f + 0.4f * v), col * (0.7f + 0.5f * v), bevel);
      }
      img.set(x, y, c, 1);
    }
  return img;
}

Image cursor(const Recipe& r) {
  int s = sizeW(r, 32);
  Image img(s, s);
  Rgb col = r.colour("colour", {1, 1, 1});
  float k = static_cast<float>(s);
  // Arrow with its tip at the top-left corner (the hot spot).
  std::vector<std::pair<float, float>> outline{{0, k}, {0, k * 0.25f}, {k * 0.2f, k * 0.42f}, {k * 0.36f, k * 0.1f},
                                               {k * 0.48f, k * 0.16f}, {k * 0.33f, k * 0.47f}, {k * 0.62f, k * 0.47f}};
  img.polygon(outline, {0, 0, 0}, 1);
  std::vector<std::pair<float, float>> inner;
  // Shrinks the arrow towards its tip and nudges it inwards: at size 32 the tip moves from (0, 32)
  // to about (1, 30.7). What stays uncovered of the black shape forms the outline.
  for (auto& p : outline) inner.push_back({p.first * 0.8f + k * 0.03f, k - (k - p.second) * 0.8f - k * 0.04f});
  img.polygon(inner, col, 1);
  return img;
}

// A bonus token: a bright disc with a letter cut into it.
Image token(const Recipe& r) {
  int s = sizeW(r, 64);
  Image img(s, s);
  Rgb col = r.colour("colour"), ink = r.colour("ink", {0.05f, 0.05f, 0.1f});
  std::string letter = r.str("letter");
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      float nx = (x + 0.5f) / s * 2 - 1, ny = (y + 0.5f) / s * 2 - 1;
      float d = std::sqrt(nx * nx + ny * ny);
      float disc = 1 - smoothstep(0.78f, 0.84f, d);
      // ny - nx grows towards the upper left, so the disc looks lit from there.
      float shade = 0.65f + 0.35f * clamp01(0.5f + 0.6f * (ny - nx) * 0.5f + 0.3f * (1 - d));
      float rim = std::exp(-std::pow((d - 0.8f) / 0.05f, 2.0f));
      Rgb c = col * (disc * shade) + Rgb{1, 1, 1} * (rim * 0.6f);
      img.set(x, y, c, 1);
    }
  float size = s * 0.62f;
  float w = textWidth(letter, size);
  // In the default sprite format alpha is the brightest channel, so the dark ink becomes nearly
  // transparent: the default ink ends at alpha 0.1 where it fully covers.
  drawText(img, letter, (s - w) * 0.5f, s * 0.28f, size, ink);
  return img;
}

// A side or top silhouette from a polygon list "x,y;x,y;..." in 0..1, with a shaded fill.
Image icon(const Recipe& r) {
  int w = sizeW(r, 128), h = sizeH(r, 128);
  Image img(w, h);
  Rgb col = r.colour("colour"), accent = r.colour("accent", col);
  Rgb bg = r.colour("background", {0, 0, 0});
  img.fill(bg, 0);  // transparent around the silhouette for the blended HUD pass
  auto poly = [&](const std::string& key, Rgb c) {
    if (!r.has(key)) return;
    std::vector<std::pair<float, float>> pts;
    for (auto& pair : split(r.str(key), ';')) {
      auto xy = split(pair, ',');
      if (xy.size() != 2) r.fail(r.name + ": bad point '" + pair + "' in " + key);
      // Points are fractions of the image size, so one outline fits any resolution; y counts
      // upwards.
      pts.push_back({std::strtof(xy[0].c_str(), nullptr) * w, std::strtof(xy[1].c_str(), nullptr) * h});
    }
    img.polygon(pts, c, 1);
  };
  // Drawn in this order, so later shapes cover earlier ones. Unset accents fall back to accent,
  // and that to the main colour.
  poly("shape", col);
  poly("shape2", accent);
  poly("shape3", r.colour("accent2", accent));
  poly("shape4", r.colour("accent3", accent));
  // Plating noise over the filled part.
  int seed = r.integer("seed", 41);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float* p = img.at(x, y);
      float n = 0.85f + 0.3f * fbm(x / 12.0f, y / 12.0f, seed, 3);
      // A pixel counts as filled when its channel sum exceeds that of the background; the small
      // margin keeps rounding from marking empty pixels.
      if (p[0] + p[1] + p[2] > bg.r + bg.g + bg.b + 0.01f) { p[0] *= n; p[1] *= n; p[2] *= n; }
    }
  return img;
}

}  // namespace

// The kind picks both painter and default format: additive effects become "sprite", height maps
// "grey", the cursor "rgba" and the rest "rgb". An explicit "format" key overrides that.
Bytes paintTexture(const Recipe& r) {
  Image img(1, 1);
  std::string def = "rgb";
  const std::string& k = r.kind;
  if (k == "glow") { img = glow(r); def = "sprite"; }
  else if (k == "streak") { img = streak(r); def = "sprite"; }
  else if (k == "ring") { img = ring(r); def = "sprite"; }
  else if (k == "puff") { img = puff(r); def = "sprite"; }
  else if (k == "sheet") { img = sheet(r); def = "sprite"; }
  else if (k == "fire") { img = fire(r); def = "sprite"; }
  else if (k == "lightning") { img = lightning(r); def = "sprite"; }
  else if (k == "token") { img = token(r); def = "sprite"; }
  else if (k == "hull") img = hull(r);
  else if (k == "sky") img = sky(r);
  else if (k == "nebula") img = nebula(r);
  else if (k == "mask") img = mask(r);
  else if (k == "terrain") img = terrain(r);
  else if (k == "heightmap") { img = heightmap(r); def = "grey"; }
  else if (k == "logo") img = logo(r);
  else if (k == "tunnel") img = tunnel(r);
  else if (k == "flat") img = flat(r);
  else if (k == "frame") img = frame(r);
  else if (k == "cursor") { img = cursor(r); def = "rgba"; }
  else if (k == "icon") img = icon(r);
  else if (k == "font") { img = buildFontGrid(r.integer("cell", 32)); }
  else r.fail("unknown texture kind '" + k + "'");
  std::string format = r.str("format", def);
  // Must follow both the painter and the format lookup, since keys count as known once they have
  // been read.
  r.checkAllUsed();
  if (!endsWith(r.name, ".tga")) r.fail(r.name + ": painted textures are .tga files");
  if (format == "sprite") { alphaFromColour(img); return img.tga32(); }
  if (format == "rgba") return img.tga32();
  if (format == "overlay") {
    // For the alpha-blended passes: alpha = brightness, colour undone from black so that the
    // blend gives back the picture painted over black.
    alphaFromColour(img);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        float* p = img.at(x, y);
        // Divides out the alpha that blending multiplies in again: (0.2, 0.4, 0.1) gets alpha 0.4
        // and is stored as (0.5, 1, 0.25). Black pixels have alpha 0 and are left as they are,
        // which avoids dividing by zero.
        if (p[3] > 0) for (int k = 0; k < 3; ++k) p[k] = clamp01(p[k] / p[3]);
      }
    return img.tga32();
  }
  if (format == "grey") return img.tgaGrey();
  if (format == "rgb") return img.tga24();
  r.fail("unknown format '" + format + "'");
}

}  // namespace gen
