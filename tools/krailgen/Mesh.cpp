/*
 * Builds a triangle mesh from the parts of a recipe and encodes it as LML bytes. buildMesh() hands
 * each part to the function for its kind, which works out corners in the part's own space and
 * sends them through an Emitter; that places them and adds them to one shared MeshBuilder. toLml()
 * must come after the last part, because its smoothed normals, projected texture coordinates and
 * collision spheres are worked out from all triangles together. Parts that touch can therefore be
 * smoothed into each other.
 */
#include "krailgen/Mesh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <tuple>

namespace gen {

void MeshBuilder::triangle(Corner a, Corner b, Corner c, float smooth) {
  V3 n = cross(b.p - a.p, c.p - a.p);
  // The cross product's length is twice the triangle's area. Shapes that narrow to a point, such
  // as a loft with a zero-sized end section, send quads with two equal corners; the empty half is
  // dropped here, so the builders need no special case.
  if (length(n) < 1e-9f) return;  // degenerate: nothing to draw, no normal to share
  tris_.push_back({{a, b, c}, smooth});
}

void MeshBuilder::bounds(V3& lo, V3& hi) const {
  // The box starts inside out so that the first corner sets both ends. Without triangles it stays
  // that way; buildMesh() refuses an empty mesh before calling toLml().
  lo = {1e9f, 1e9f, 1e9f};
  hi = {-1e9f, -1e9f, -1e9f};
  for (auto& t : tris_)
    for (auto& c : t.c) {
      lo = {std::min(lo.x, c.p.x), std::min(lo.y, c.p.y), std::min(lo.z, c.p.z)};
      hi = {std::max(hi.x, c.p.x), std::max(hi.y, c.p.y), std::max(hi.z, c.p.z)};
    }
}

namespace {

Sphere enclose(const std::vector<V3>& pts, float scale) {
  V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (auto& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // The centre is that of the bounding box, so this need not be the smallest sphere, but at scale
  // 1 it reaches the farthest point. A scale below 1 lets points stick out.
  V3 c = (lo + hi) * 0.5f;
  float r = 0;
  for (auto& p : pts) r = std::max(r, length(p - c));
  return {c, r * scale};
}

}  // namespace

std::vector<Sphere> MeshBuilder::sphereTree(int count, float scale) const {
  std::vector<V3> all;
  for (auto& t : tris_)
    for (auto& c : t.c) all.push_back(c.p);
  std::vector<Sphere> out(count);
  if (count == 0 || all.empty()) return {};
  // Breadth-first implicit tree: node i holds a point set, its children split it along the
  // longest axis. The root keeps its full radius so no leaf pokes out of it.
  std::vector<std::vector<V3>> sets(count);
  sets[0] = all;
  for (int i = 0; i < count; ++i) {
    // Assumes a full tree, which buildMesh() ensures. With count 7, nodes 0 to 2 are inner and 3
    // to 6 are leaves; the children of node i are 2i + 1 and 2i + 2.
    bool leaf = i >= (count - 1) / 2;
    // Splitting a single point leaves one child with nothing, which would become a zero sphere at
    // the origin. It takes its parent's points instead; the parent has a lower index, so its set
    // is already filled.
    if (sets[i].empty()) sets[i] = sets[(i - 1) / 2];
    out[i] = enclose(sets[i], leaf ? scale : 1.0f);
    if (leaf) continue;
    auto pts = sets[i];
    V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (auto& p : pts) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    V3 ext = hi - lo;
    int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
    auto key = [axis](const V3& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
    std::sort(pts.begin(), pts.end(), [&](const V3& a, const V3& b) { return key(a) < key(b); });
    // The split is by number of points, not by distance: 9 points give 4 and 5. A vertex shared by
    // several triangles is in the list once for each, so finely divided areas weigh more.
    size_t half = pts.size() / 2;
    sets[2 * i + 1].assign(pts.begin(), pts.begin() + half);
    sets[2 * i + 2].assign(pts.begin() + half, pts.end());
  }
  return out;
}

Bytes MeshBuilder::toLml(const std::string& texture, const float material[17], int sphereCount,
                         float sphereScale) const {
  V3 lo, hi;
  bounds(lo, hi);
  V3 ext = hi - lo;
  // Modes 1 and 2 project the texture from above or from the side across the bounds of the whole
  // mesh, after placement, so one picture spans all parts. Adding a part that widens the bounds
  // shifts the texture on the others. A direction with no extent gives 0 rather than a division by
  // zero.
  auto uvOf = [&](const Corner& c, float& u, float& v) {
    if (c.uvMode == 1) { u = ext.x > 0 ? (c.p.x - lo.x) / ext.x : 0; v = ext.z > 0 ? (c.p.z - lo.z) / ext.z : 0; }
    else if (c.uvMode == 2) { u = ext.z > 0 ? (c.p.z - lo.z) / ext.z : 0; v = ext.y > 0 ? (c.p.y - lo.y) / ext.y : 0; }
    else { u = c.u; v = c.v; }
  };
  // Face normals, then for every corner the sum of the faces at the same point whose normals
  // lie within the smoothing angle: hulls come out round, wing edges stay sharp.
  std::vector<V3> faceN(tris_.size());
  // Positions are rounded to thousandths so that corners reached by different sums still meet:
  // 0.50004 and 0.5 both become 500.
  std::map<std::tuple<int, int, int>, std::vector<size_t>> at;
  auto q = [](const V3& p) {
    return std::make_tuple(static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.y * 1000)),
                           static_cast<int>(std::lround(p.z * 1000)));
  };
  for (size_t i = 0; i < tris_.size(); ++i) {
    const auto& t = tris_[i];
    // Unit length makes a small face count as much as a large one in the sums below.
    faceN[i] = unit(cross(t.c[1].p - t.c[0].p, t.c[2].p - t.c[0].p));
    for (auto& c : t.c) at[q(c.p)].push_back(i);
  }
  std::vector<V3> pos, nrm;
  std::vector<float> uv;
  std::vector<uint16_t> idx;
  std::map<std::tuple<int, int, int, int, int, int, int, int>, uint16_t> dedupe;
  for (size_t i = 0; i < tris_.size(); ++i) {
    const auto& t = tris_[i];
    float cosLimit = std::cos(t.smooth * kPi / 180.0f);
    for (auto& c : t.c) {
      V3 n{0, 0, 0};
      for (size_t j : at[q(c.p)]) {
        // A face passes its own test, so the sum starts from at least its own normal. The limit
        // comes from the triangle being written, not its neighbour: a box uses 20 degrees (cosine
        // 0.94), so its sides at right angles (dot 0) stay sharp. The small slack keeps faces
        // exactly at the limit from dropping out through rounding.
        if (dot(faceN[j], faceN[i]) >= cosLimit - 1e-4f) n = n + faceN[j];
      }
      n = unit(n);
      float u, v;
      uvOf(c, u, v);
      // Corners become one vertex only if position, normal and texture coordinates all agree after
      // rounding. An untapered wrapped box on its own ends up with 24 vertices, not 8, because
      // three faces with different normals meet at each corner.
      auto key = std::tuple_cat(q(c.p), std::make_tuple(static_cast<int>(std::lround(n.x * 100)),
                                                       static_cast<int>(std::lround(n.y * 100)),
                                                       static_cast<int>(std::lround(n.z * 100)),
                                                       static_cast<int>(std::lround(u * 4096)),
                                                       static_cast<int>(std::lround(v * 4096))));
      auto it = dedupe.find(key);
      if (it == dedupe.end()) {
        // Indices are 16 bits wide. The test comes before the vertex is added, so the highest
        // index given out is 65534.
        if (pos.size() >= 65535) throw GenError("mesh has more than 65535 vertices");
        it = dedupe.emplace(key, static_cast<uint16_t>(pos.size())).first;
        pos.push_back(c.p);
        nrm.push_back(n);
        uv.push_back(u);
        uv.push_back(v);
      }
      idx.push_back(it->second);
    }
  }
  Writer w;
  w.text("LML1");
  for (int i = 0; i < 17; ++i) w.f32(material[i]);
  // The name goes into a fixed field of 256 bytes filled with zeros; this limit leaves at least
  // one zero at its end.
  if (texture.size() >= 256) throw GenError("texture name too long: " + texture);
  Bytes name(256, 0);
  std::memcpy(name.data(), texture.data(), texture.size());
  w.raw(name.data(), name.size());
  w.u32(static_cast<uint32_t>(pos.size()));
  for (auto& p : pos) { w.f32(p.x); w.f32(p.y); w.f32(p.z); }
  for (auto& n : nrm) {
    // The normals are unit length, so each component fits 16 bits; the cast cuts the fraction off
    // towards zero.
    w.i16(static_cast<int16_t>(n.x * 32767)); w.i16(static_cast<int16_t>(n.y * 32767)); w.i16(static_cast<int16_t>(n.z * 32767));
  }
  for (float f : uv) w.f32(f);
  w.u32(0);  // strips: none, everything is in the triangle list
  w.u32(static_cast<uint32_t>(idx.size()));
  for (auto i : idx) w.u16(i);
  auto spheres = sphereTree(sphereCount, sphereScale);
  // Writes the size that came back, not the one asked for, as sphereTree() returns an empty list
  // when there is nothing to enclose.
  w.u32(static_cast<uint32_t>(spheres.size()));
  for (auto& s : spheres) { w.f32(s.c.x); w.f32(s.c.y); w.f32(s.c.z); w.f32(s.r); w.i32(-1); }
  w.u32(0);  // leaves are sphere-only: no collision triangles
  return w.bytes;
}

namespace {

struct Xform {
  V3 at;
  float rx = 0, ry = 0, rz = 0;  // degrees, applied x, then y, then z
  V3 scale{1, 1, 1};
  bool mirrorX = false;
  // Scale and mirroring come before the turns and the shift, so a part is mirrored in its own
  // space, not across the middle of the mesh. With at = 2,0,0, a point at x = 3 lands at 5 and its
  // mirror image at -1; the two halves lie evenly about x = 0 only if at has x = 0.
  V3 apply(V3 p) const {
    p = {p.x * scale.x, p.y * scale.y, p.z * scale.z};
    if (mirrorX) p.x = -p.x;
    auto rot = [](float& a, float& b, float deg) {
      float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
      float na = a * c - b * s, nb = a * s + b * c;
      a = na; b = nb;
    };
    // The axis pairs run y to z, z to x, x to y, so positive angles turn the same way round each
    // axis. roty=90 takes +z to +x, and rotx=90 takes +y to +z. Changing the order of the three
    // calls changes the result.
    rot(p.y, p.z, rx);
    rot(p.z, p.x, ry);
    rot(p.x, p.y, rz);
    return p + at;
  }
};

V3 vec3(const Recipe& r, const std::string& key, V3 def) {
  if (!r.has(key)) { r.str(key, ""); return def; }
  auto v = r.list(key);
  if (v.size() != 3) r.fail(r.kind + ": '" + key + "' needs three numbers");
  return {v[0], v[1], v[2]};
}

// Reads the placement keys shared by all part kinds. mirrorX is not among them: loft() and wing()
// set it afterwards.
Xform xform(const Recipe& r) {
  Xform x;
  x.at = vec3(r, "at", {0, 0, 0});
  x.rx = r.num("rotx", 0); x.ry = r.num("roty", 0); x.rz = r.num("rotz", 0);
  x.scale = vec3(r, "scale", {1, 1, 1});
  return x;
}

// Emits a triangle through the part transform, flipping the winding when mirrored.
struct Emitter {
  MeshBuilder& mb;
  Xform x;
  float smooth;
  int uvMode;
  void tri(Corner a, Corner b, Corner c) {
    a.p = x.apply(a.p); b.p = x.apply(b.p); c.p = x.apply(c.p);
    a.uvMode = b.uvMode = c.uvMode = uvMode;
    // A mirror image reverses the turning sense, and toLml() takes its normals from that; swapping
    // two corners keeps them pointing outwards.
    if (x.mirrorX) mb.triangle(a, c, b, smooth);
    else mb.triangle(a, b, c, smooth);
  }
  // The corners must follow the outline in order, since the quad is cut along a to c.
  void quad(Corner a, Corner b, Corner c, Corner d) { tri(a, b, c); tri(a, c, d); }
};

int uvModeOf(const Recipe& r, const std::string& def) {
  std::string m = r.str("uv", def);
  if (m == "wrap") return 0;
  if (m == "top") return 1;
  if (m == "side") return 2;
  r.fail("uv must be wrap, top or side");
}

// Superellipse ring point: exponent 2 is an ellipse, larger values square it off.
void ringPoint(float angle, float w, float h, float e, float& x, float& y) {
  // The sign is split off because pow() of a negative number with a fractional exponent is not a
  // number. At 45 degrees with w = 1, power 2 gives x = 0.71 and power 4 gives 0.84, nearer the
  // corner of the square.
  float c = std::cos(angle), s = std::sin(angle);
  x = w * (c < 0 ? -1.f : 1.f) * std::pow(std::fabs(c), 2.0f / e);
  y = h * (s < 0 ? -1.f : 1.f) * std::pow(std::fabs(s), 2.0f / e);
}

void loft(const Recipe& r, MeshBuilder& mb, bool mirrored) {
  // sections=z:halfwidth:halfheight:ycentre;...  from tail to nose
  std::vector<std::array<float, 4>> sec;
  for (auto& s : split(r.str("sections"), ';')) {
    auto f = split(s, ':');
    if (f.size() != 4) r.fail("loft section '" + s + "' needs z:halfwidth:halfheight:y");
    sec.push_back({std::strtof(f[0].c_str(), nullptr), std::strtof(f[1].c_str(), nullptr),
                   std::strtof(f[2].c_str(), nullptr), std::strtof(f[3].c_str(), nullptr)});
  }
  if (sec.size() < 2) r.fail("a loft needs at least two sections");
  // Growing z keeps the divisor z1 - z0 above zero and the hull's faces turned outwards.
  for (size_t i = 1; i < sec.size(); ++i)
    if (sec[i][0] <= sec[i - 1][0]) r.fail("loft sections must go from tail to nose (growing z)");
  int sides = r.integer("sides", 16);
  float e = r.num("power", 2.0f), repeat = r.num("repeat", 1.0f);
  Xform x = xform(r);
  x.mirrorX = mirrored;
  Emitter em{mb, x, r.num("smooth", 70.0f), uvModeOf(r, "wrap")};
  float z0 = sec.front()[0], z1 = sec.back()[0];
  // j runs up to sides as well: that corner lies where j = 0 does, but its u is repeat instead of
  // 0. Wrapping j would squeeze the whole texture backwards into the last strip. The rounding in
  // toLml() still lets both corners share their normals.
  auto corner = [&](size_t i, int j) {
    float a = 2 * kPi * j / sides, px, py;
    ringPoint(a, sec[i][1], sec[i][2], e, px, py);
    Corner c;
    c.p = {px, py + sec[i][3], sec[i][0]};
    c.u = static_cast<float>(j) / sides * repeat;
    c.v = (sec[i][0] - z0) / (z1 - z0);
    return c;
  };
  for (size_t i = 0; i + 1 < sec.size(); ++i)
    for (int j = 0; j < sides; ++j) em.quad(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j));
  // Caps close open ends.
  auto cap = [&](size_t i, bool front) {
    // An end section without width or height is already closed, so it gets no cap.
    if (sec[i][1] <= 0 || sec[i][2] <= 0) return;
    Corner c;
    c.p = {0, sec[i][3], sec[i][0]};
    c.u = 0.5f; c.v = front ? 1.0f : 0.0f;
    // The two ends look in opposite directions, so the rear fan runs the other way round.
    for (int j = 0; j < sides; ++j) {
      if (front) em.tri(c, corner(i, j), corner(i, j + 1));
      else em.tri(c, corner(i, j + 1), corner(i, j));
    }
  };
  cap(0, false);
  cap(sec.size() - 1, true);
}

// A flat slab from a planform polygon (convex, counter-clockwise seen from above in x, z).
void wing(const Recipe& r, MeshBuilder& mb, bool mirrored) {
  std::vector<std::pair<float, float>> pts;
  for (auto& p : split(r.str("planform"), ';')) {
    auto f = split(p, ',');
    if (f.size() != 2) r.fail("planform point '" + p + "' needs x,z");
    pts.push_back({std::strtof(f[0].c_str(), nullptr), std::strtof(f[1].c_str(), nullptr)});
  }
  if (pts.size() < 3) r.fail("a planform needs three points or more");
  float thick = r.num("thick", 0.2f), y = r.num("y", 0.0f), dihedral = r.num("dihedral", 0.0f);
  Xform x = xform(r);
  x.mirrorX = mirrored;
  Emitter em{mb, x, r.num("smooth", 30.0f), uvModeOf(r, "top")};
  // Thin at the tips: the thickness falls off with distance from the root (x = smallest x).
  float rootX = pts[0].first;
  for (auto& p : pts) rootX = std::min(rootX, p.first);
  float span = 0;
  for (auto& p : pts) span = std::max(span, p.first - rootX);
  auto at = [&](size_t i, float side) {
    float px = pts[i].first, pz = pts[i].second;
    float t = span > 0 ? (px - rootX) / span : 0;
    // The tip keeps 40 percent of the root's thickness: with thick = 0.2, the half thickness is
    // 0.1 at the root and 0.04 at the largest x.
    float half = thick * 0.5f * (1 - 0.6f * t);
    Corner c;
    // dihedral is a rise per unit of x, not an angle: 0.1 lifts a point 5 from the root by 0.5.
    c.p = {px, y + dihedral * (px - rootX) + side * half, pz};
    return c;
  };
  // Signed area in the x-z plane decides the winding of the top face.
  float area = 0;
  // The sum is twice the signed area, of which only the sign is used, so a planform listed in
  // either direction gets outward faces.
  for (size_t i = 0; i < pts.size(); ++i) {
    auto& a = pts[i];
    auto& b = pts[(i + 1) % pts.size()];
    area += a.first * b.second - b.first * a.second;
  }
  bool ccw = area > 0;
  size_t n = pts.size();
  // Both faces are fans from point 0, which fill the outline correctly only if it is convex.
  for (size_t i = 1; i + 1 < n; ++i) {
    // Top faces up (+y): with x, z counter-clockwise (seen from +y the order flips), choose by sign.
    if (ccw) { em.tri(at(0, 1), at(i + 1, 1), at(i, 1)); em.tri(at(0, -1), at(i, -1), at(i + 1, -1)); }
    else { em.tri(at(0, 1), at(i, 1), at(i + 1, 1)); em.tri(at(0, -1), at(i + 1, -1), at(i, -1)); }
  }
  // The side walls join the top and bottom edges, closing the slab all round, including at the
  // root.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    if (ccw) em.quad(at(i, -1), at(i, 1), at(j, 1), at(j, -1));
    else em.quad(at(i, -1), at(j, -1), at(j, 1), at(i, 1));
  }
}

void box(const Recipe& r, MeshBuilder& mb) {
  V3 s = vec3(r, "size", {1, 1, 1});
  float taper = r.num("taper", 1.0f);
  Xform x = xform(r);
  Emitter em{mb, x, 20.0f, uvModeOf(r, "wrap")};
  float hx = s.x / 2, hz = s.z / 2, ty = s.y;
  float repeat = r.num("repeat", 1.0f);
  // Base at y = 0, top at y = size.y, the top face scaled by taper.
  V3 b[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
  V3 t[4];
  // taper 0.5 halves the top face. With 0 its corners meet in one point, making a pyramid, and the
  // empty triangles are dropped by MeshBuilder::triangle().
  for (int i = 0; i < 4; ++i) t[i] = {b[i].x * taper, ty, b[i].z * taper};
  auto c = [&](V3 p, float u, float v) { Corner k; k.p = p; k.u = u * repeat; k.v = v * repeat; return k; };
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    em.quad(c(b[i], 0, 0), c(t[i], 0, 1), c(t[j], 1, 1), c(b[j], 1, 0));
  }
  em.quad(c(t[0], 0, 0), c(t[3], 0, 1), c(t[2], 1, 1), c(t[1], 1, 0));
  if (r.integer("bottom", 1)) em.quad(c(b[0], 0, 0), c(b[1], 1, 0), c(b[2], 1, 1), c(b[3], 0, 1));
}

void cylinder(const Recipe& r, MeshBuilder& mb) {
  // r2 follows r unless given, so a plain cylinder needs one radius; r2=0 makes a cone.
  float r1 = r.num("r", 1.0f), r2 = r.num("r2", r1), len = r.num("len", 2.0f);
  int sides = r.integer("sides", 16);
  Xform x = xform(r);
  Emitter em{mb, x, 50.0f, uvModeOf(r, "wrap")};
  // Along local +z from 0 to len; rotations point it elsewhere.
  auto c = [&](int j, bool top) {
    float a = 2 * kPi * j / sides;
    float rad = top ? r2 : r1;
    Corner k;
    k.p = {rad * std::cos(a), rad * std::sin(a), top ? len : 0.0f};
    k.u = static_cast<float>(j) / sides;
    k.v = top ? 1.0f : 0.0f;
    return k;
  };
  for (int j = 0; j < sides; ++j) em.quad(c(j, false), c(j + 1, false), c(j + 1, true), c(j, true));
  Corner cb, ct;
  cb.p = {0, 0, 0}; ct.p = {0, 0, len};
  cb.u = ct.u = 0.5f; ct.v = 1;
  for (int j = 0; j < sides; ++j) {
    // An end of radius zero gets no cap. The far fan faces +z and the near one runs in reverse to
    // face -z.
    if (r2 > 0) em.tri(ct, c(j, true), c(j + 1, true));
    if (r1 > 0) em.tri(cb, c(j + 1, false), c(j, false));
  }
}

void sphere(const Recipe& r, MeshBuilder& mb) {
  float rad = r.num("r", 1.0f), rough = r.num("rough", 0.0f);
  int stacks = r.integer("stacks", 12), slices = r.integer("slices", 20), seed = r.integer("seed", 1);
  float repeat = r.num("repeat", 1.0f);
  Xform x = xform(r);
  Emitter em{mb, x, r.num("smooth", 80.0f), uvModeOf(r, "wrap")};
  auto c = [&](int i, int j) {
    // The modulo makes the last column use exactly the points of the first, noise included, while
    // u below still counts on to repeat so that the texture meets its own end.
    float th = kPi * i / stacks, ph = 2 * kPi * (j % slices) / slices;
    V3 d{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
    // Displacement from the direction only, so the seam and poles stay closed.
    float n = rough > 0 ? fbm(d.x * 2 + d.z * 1.3f + 5, d.y * 2 + d.z * 0.7f + 5, seed, 4) : 0.5f;
    // Noise of 0.5 leaves the radius alone. With rough = 0.2, a value of 0.75 gives 1.1 times the
    // radius and 0.25 gives 0.9 times.
    float k = rad * (1 + rough * (n - 0.5f) * 2);
    Corner cc;
    cc.p = d * k;
    cc.u = static_cast<float>(j) / slices * repeat;
    cc.v = 1 - static_cast<float>(i) / stacks;
    return cc;
  };
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j < slices; ++j) em.quad(c(i, j), c(i, j + 1), c(i + 1, j + 1), c(i + 1, j));
}

// A sector of a torus about the y axis: the pieces of a ring.
void torus(const Recipe& r, MeshBuilder& mb) {
  float big = r.num("big", 10.0f), small = r.num("small", 2.0f), arc = r.num("arc", 360.0f), start = r.num("start", 0.0f);
  float flat = r.num("flat", 1.0f);
  int rings = r.integer("rings", 24), sides = r.integer("sides", 12);
  Xform x = xform(r);
  Emitter em{mb, x, 70.0f, uvModeOf(r, "wrap")};
  auto c = [&](int i, int j) {
    float a = (start + arc * i / rings) * kPi / 180, b = 2 * kPi * j / sides;
    float rr = big + small * std::cos(b);
    Corner k;
    // The minus sign makes growing angles run anticlockwise seen from above, from +x towards -z.
    // flat squashes the tube's height and leaves its width alone.
    k.p = {rr * std::cos(a), small * flat * std::sin(b), -rr * std::sin(a)};
    k.u = static_cast<float>(i) / rings;
    k.v = static_cast<float>(j) / sides;
    return k;
  };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < sides; ++j) em.quad(c(i, j), c(i + 1, j), c(i + 1, j + 1), c(i, j + 1));
  // A full ring meets itself; a shorter arc would show the inside of the tube. Each fan starts
  // from the middle of the tube, and the second is reversed so that both face away from the piece.
  if (arc < 360) {
    // Close both ends with fans.
    for (int end = 0; end < 2; ++end) {
      int i = end ? rings : 0;
      float a = (start + arc * i / rings) * kPi / 180;
      Corner m;
      m.p = {big * std::cos(a), 0, -big * std::sin(a)};
      for (int j = 0; j < sides; ++j) {
        if (end) em.tri(m, c(i, j + 1), c(i, j));
        else em.tri(m, c(i, j), c(i, j + 1));
      }
    }
  }
}

}  // namespace

Bytes buildMesh(const Recipe& r) {
  if (r.kind != "mesh") r.fail("unknown mesh kind '" + r.kind + "'");
  if (!endsWith(r.name, ".lml")) r.fail(r.name + ": meshes are .lml files");
  MeshBuilder mb;
  for (const auto& p : r.parts) {
    bool mirror = p.integer("mirror", 0) != 0;
    try {
      // Mirroring adds a second copy beside the first, so it doubles the part's triangles.
      if (p.kind == "loft") { loft(p, mb, false); if (mirror) loft(p, mb, true); }
      else if (p.kind == "wing") { wing(p, mb, false); if (mirror) wing(p, mb, true); }
      else if (p.kind == "box") box(p, mb);
      else if (p.kind == "cyl") cylinder(p, mb);
      else if (p.kind == "sphere") sphere(p, mb);
      else if (p.kind == "torus") torus(p, mb);
      else p.fail("unknown mesh part '" + p.kind + "'");
      p.checkAllUsed();
    } catch (const GenError&) {
      throw;
    }
  }
  if (mb.triangleCount() == 0) r.fail(r.name + ": the mesh has no triangles");
  Rgb amb = r.colour("ambient", {0.4f, 0.4f, 0.4f}), dif = r.colour("diffuse", {0.9f, 0.9f, 0.9f});
  Rgb spe = r.colour("specular", {0.5f, 0.5f, 0.5f}), emi = r.colour("emission", {0, 0, 0});
  // Four colours with alpha 1 make 16 numbers and the shininess is the 17th; toLml() writes them
  // in this order.
  float mat[17] = {amb.r, amb.g, amb.b, 1, dif.r, dif.g, dif.b, 1, spe.r, spe.g, spe.b, 1, emi.r, emi.g, emi.b, 1,
                   r.num("shininess", 32.0f)};
  std::string texture = r.str("texture");
  int spheres = r.integer("spheres", 3);
  // n & (n + 1) is zero only when n is one less than a power of two, the sizes of the full trees
  // sphereTree() fills: 7 & 8 is 0, while 5 & 6 is 4 and is refused.
  if (spheres < 0 || (spheres & (spheres + 1)) != 0) r.fail(r.name + ": spheres must be 0, 1, 3, 7, 15 or 31");
  float scale = r.num("spherescale", 0.9f);
  r.checkAllUsed();
  try {
    return mb.toLml(texture, mat, spheres, scale);
  } catch (const GenError& e) {
    // Errors from toLml() do not say which mesh they are about, so the name is put in front.
    r.fail(r.name + ": " + e.what());
  }
}

}  // namespace gen
