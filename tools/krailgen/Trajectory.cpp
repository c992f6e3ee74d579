#include "krailgen/Trajectory.h"

namespace gen {

Bytes buildTrajectory(const Recipe& r) {
  if (r.kind != "trajectory") r.fail("unknown trajectory kind '" + r.kind + "'");
  std::vector<std::pair<float, float>> pts;
  std::string shape = r.str("shape", "points");
  if (shape != "points") {
    // Shapes run right to left over "length" units in "count" points; the enemy spawn point is
    // the path's start (0, 0).
    float length = r.num("length", 100), amp = r.num("amp", 6), waves = r.num("waves", 2), dy = r.num("dy", 0);
    int count = r.integer("count", 14);
    if (count < 3) r.fail(r.name + ": a trajectory needs at least 3 points (the path samples three at a time)");
    for (int i = 0; i < count; ++i) {
      float t = static_cast<float>(i) / (count - 1);
      float x = -length * t, y = 0;
      if (shape == "line") y = dy * t;
      else if (shape == "sine") y = amp * std::sin(waves * 2 * kPi * t) + dy * t;
      else if (shape == "dive") y = dy * t * t;
      else if (shape == "swoop") y = dy * std::sin(kPi * t);
      else if (shape == "zigzag") { float k = std::fmod(t * waves * 2, 2.0f); y = amp * (k < 1 ? 2 * k - 1 : 3 - 2 * k) + dy * t; }
      else r.fail(r.name + ": unknown shape '" + shape + "'");
      pts.push_back({x, y});
    }
  } else
  for (auto& p : split(r.str("points"), ';')) {
    auto f = split(p, ',');
    if (f.size() != 2) r.fail(r.name + ": point '" + p + "' needs x,y");
    pts.push_back({std::strtof(f[0].c_str(), nullptr), std::strtof(f[1].c_str(), nullptr)});
  }
  if (pts.size() < 3) r.fail(r.name + ": a trajectory needs at least 3 points (the path samples three at a time)");
  int factor = r.integer("factor", 1);
  if (factor < 1) r.fail(r.name + ": the speed factor must be 1 or more");
  std::string face = r.str("face", "path");
  if (face != "path" && face != "left") r.fail(r.name + ": face must be path or left");
  r.checkAllUsed();
  Writer w;
  w.i32(static_cast<int32_t>(pts.size()));
  w.i32(factor);
  w.f32(0); w.f32(0); w.f32(0);
  size_t n = pts.size();
  for (size_t k = 0; k < n; ++k) {
    // The enemy at sample s sits near point s+1 (the curve trails the points), so the frame of
    // point k looks along the chord from k to k+2.
    size_t a = k, b = std::min(n - 1, k + 2);
    if (b == a) a = k - 1;
    float dx = pts[b].first - pts[a].first, dy = pts[b].second - pts[a].second;
    if (face == "left") { dx = -1; dy = 0; }
    float len = std::hypot(dx, dy);
    if (len < 1e-6f) { dx = -1; dy = 0; len = 1; }
    dx /= len; dy /= len;
    // forward = (dx, dy, 0); up = forward turned a quarter towards +y; first = up x forward.
    float ux = -dy, uy = dx;
    if (uy < 0) { ux = -ux; uy = -uy; }
    // first axis = up x forward keeps the frame right-handed.
    float fx = uy * 0 - 0 * dy, fy = 0 * dx - ux * 0, fz = ux * dy - uy * dx;
    w.f32(pts[k].first); w.f32(pts[k].second); w.f32(0);
    w.f32(fx); w.f32(fy); w.f32(fz);
    w.f32(ux); w.f32(uy); w.f32(0);
    w.f32(dx); w.f32(dy); w.f32(0);
  }
  return w.bytes;
}

}  // namespace gen
