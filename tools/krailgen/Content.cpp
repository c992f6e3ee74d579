/*
 * Walks the game's data files in the archive and stops at the first value the engine could not
 * take, by throwing a GenError with a file and line. parseKeyFile turns key=value text into a map,
 * and the small helpers after it test numbers, names and key sets on that map. Checker then
 * follows the references from file to file: level() leads to ground() and script(), ground() to
 * scenery(), script() to enemy(), and enemy() to shot(), mesh() and trajectory(). The methods
 * share the archive, which they only read, and a set of checked names that spares a second walk
 * through files named several times. musicFiles must be filled before script() meets a music
 * command.
 */
#include "krailgen/Content.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gen {

// The order is the play order, not the numeric one: the 4_x stages stand before the 3_x stages.
// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& stageTable() {
  static const std::vector<std::string> t = {"1_1/1_1.lvl", "1_2/1_2.lvl", "1_3/1_3.lvl", "2_1/2_1.lvl", "2_2/2_2.lvl",
                                             "2_3/2_3.lvl", "4_1/4_1.lvl", "4_2/4_2.lvl", "4_3/4_3.lvl", "3_1/3_1.lvl",
                                             "3_2/3_2.lvl", "3_3/3_3.lvl", "5/5.lvl"};
  return t;
}

// Takes out blanks inside the text as well as at its ends, so "my ship.tga" becomes "myship.tga";
// name() exists to refuse such values.
static std::string stripBlanks(const std::string& s) {
  std::string o;
  for (char c : s) if (c != ' ' && c != '\t') o += c;
  return o;
}

KeyFile parseKeyFile(const std::string& text, const std::string& file) {
  KeyFile kf;
  kf.file = file;
  auto lines = split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string raw = lines[i];
    // Files with CRLF line ends leave a '\r' here, which stripBlanks would not remove and which
    // would end up in the value.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A '#' counts as a comment only in column 1; with a blank before it the line is parsed like
    // any other.
    if (raw.empty() || raw[0] == '#') continue;
    auto fields = split(stripBlanks(lower(raw)), '=');
    if (fields.size() < 2) {
      // A line of nothing but blanks also has no '=' and is let through; only one with real text
      // is a fault.
      if (!trim(raw).empty()) throw GenError(file, static_cast<int>(i + 1), "expected key=value");
      continue;
    }
    // Splits the line again with its blanks still in place, because name() needs to see whether
    // the value held any.
    auto rawFields = split(lower(raw), '=');
    kf.entries[fields[0]] = {fields[1], trim(rawFields[1]), static_cast<int>(i + 1)};
  }
  return kf;
}

namespace {

// The whole string must be used up by the conversion: "12x" stops at 'x' and fails, and "4.5"
// fails as an integer because strtol stops at the point. The empty string is refused first, since
// there the end pointer would already sit on the terminator and pass.
bool isNumber(const std::string& s, bool integer) {
  if (s.empty()) return false;
  char* end = nullptr;
  if (integer) std::strtol(s.c_str(), &end, 10);
  else std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// The key must exist, because at() throws a plain std::out_of_range without file or line; callers
// test has() or run requireKeys first. Whole numbers come back as float too, exact up to 16777216,
// which is enough for the range tests here.
float number(const KeyFile& kf, const std::string& key, bool integer = false) {
  const auto& e = kf.at(key);
  if (!isNumber(e.value, integer))
    throw GenError(kf.file, e.line, "'" + key + "' needs " + (integer ? "a whole number" : "a number") + ", got '" + e.value + "'");
  return std::strtof(e.value.c_str(), nullptr);
}

// A name value must survive the game's blank stripping unchanged.
std::string name(const KeyFile& kf, const std::string& key) {
  // Looks at raw, not value: in value the blanks are already gone and the changed name would only
  // show up as a missing file.
  const auto& e = kf.at(key);
  if (e.raw.find(' ') != std::string::npos || e.raw.find('\t') != std::string::npos)
    throw GenError(kf.file, e.line, "the name in '" + key + "' has a blank inside: the game would strip it");
  if (e.value.empty()) throw GenError(kf.file, e.line, "'" + key + "' names nothing");
  return e.value;
}

void requireKeys(const KeyFile& kf, const std::set<std::string>& required) {
  for (auto& k : required)
    if (!kf.has(k)) throw GenError(kf.file, 1, "missing key '" + k + "'");
}

// Catches misspelt keys, which would otherwise sit in the file without effect on any check.
void onlyKeys(const KeyFile& kf, const std::set<std::string>& allowed) {
  for (auto& [k, e] : kf.entries)
    if (!allowed.count(k)) throw GenError(kf.file, e.line, "unknown key '" + k + "'");
}

}  // namespace

// The error cites the place that names the file (from, line), not the missing file itself. The
// methods call this before archive.get, so get is asked only for names that are present.
void Checker::need(const std::string& n, const std::string& from, int line, const std::string& what) const {
  if (!archive.has(n)) throw GenError(from, line, what + " '" + n + "' is not in the archive");
}

std::string Checker::text(const std::string& n, const std::string& from, int line) const {
  need(n, from, line, "file");
  const Bytes& b = archive.get(n);
  return std::string(b.begin(), b.end());
}

// Accepts an image directly or a .tex descriptor that points to one. For a .tga only its presence
// and its ending are tested, not its pixels.
void Checker::texture(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "texture");
  if (endsWith(n, ".tex")) {
    // insert().second is false when the name was already in the set. The name is marked before its
    // content is checked, so a Checker that has thrown should not be used again: it would skip
    // that file.
    if (!checked.insert(n).second) return;
    auto kf = parseKeyFile(text(n, from, line), n);
    onlyKeys(kf, {"source", "mipmap", "wrap_s", "wrap_t", "alpha", "force_bilinear"});
    if (!kf.has("source")) throw GenError(n, 1, "a texture descriptor needs 'source'");
    std::string src = name(kf, "source");
    // A descriptor must lead straight to an image; demanding .tga here rules out a chain of
    // descriptors.
    if (!endsWith(src, ".tga")) throw GenError(n, kf.line("source"), "'source' must name a .tga image");
    need(src, n, kf.line("source"), "image");
    // These keys are optional: each is tested only if present, since get() returns an empty string
    // for an absent key and that would fail the comparison.
    for (auto k : {"mipmap", "alpha"})
      if (kf.has(k) && kf.get(k) != "on" && kf.get(k) != "off") throw GenError(n, kf.line(k), std::string("'") + k + "' is on or off");
    for (auto k : {"wrap_s", "wrap_t"})
      if (kf.has(k) && kf.get(k) != "clamp" && kf.get(k) != "repeat") throw GenError(n, kf.line(k), std::string("'") + k + "' is clamp or repeat");
  } else if (!endsWith(n, ".tga")) {
    throw GenError(from, line, "texture '" + n + "' is neither .tga nor .tex");
  }
}

// Reads the binary from front to back with one cursor p, in the order vertices, strips, triangle
// list, spheres, collision indices. The order of the reads is the file layout, so no step can be
// moved or left out. Faults are reported at the line that names the mesh, as a binary file has no
// lines.
void Checker::mesh(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "mesh");
  if (!checked.insert(n).second) return;
  const Bytes& b = archive.get(n);
  // Walk the layout the game reads: every count must fit the file and every index the vertices.
  size_t p = 328;
  // Does not return: the code after each fail() call relies on the throw.
  auto fail = [&](const std::string& what) -> void { throw GenError(from, line, "mesh '" + n + "': " + what); };
  auto u32 = [&]() -> uint32_t {
    // Every count passes this test, so a block that was skipped with p += and runs past the end is
    // noticed at the next read.
    if (p + 4 > b.size()) fail("ends inside its counts");
    uint32_t v;
    // memcpy because p need not be a multiple of 4: with one vertex the next count starts at byte
    // 332 + 26 = 358. The bytes are taken in the host's order, which matches Writer's
    // low-byte-first output on a little-endian machine.
    std::memcpy(&v, b.data() + p, 4);
    p += 4;
    return v;
  };
  auto u16 = [&]() -> uint16_t {
    if (p + 2 > b.size()) fail("ends inside its indices");
    uint16_t v = static_cast<uint16_t>(b[p] | (b[p + 1] << 8));
    p += 2;
    return v;
  };
  // 332 is the 328 bytes ahead of the counts plus the 4-byte vertex count. It also guarantees that
  // the texture name at bytes 72 to 327, read at the end, lies inside the file.
  if (b.size() < 332) fail("is too short");
  uint32_t v = u32();
  // Indices are 16 bits wide, so with this limit the highest one is 65534. With no vertices, no
  // index could be valid.
  if (v == 0 || v > 65535) fail("needs 1 to 65535 vertices");
  p += 26ull * v;
  uint32_t strips = u32();
  for (uint32_t s = 0; s < strips; ++s) {
    int32_t len = static_cast<int32_t>(u32());
    if (len < 0) fail("has a negative strip length");
    // A huge length cannot run on past the data: u16() throws as soon as the file ends.
    for (int32_t k = 0; k < len; ++k) if (u16() >= v) fail("has a strip index out of range");
  }
  uint32_t t = u32();
  // t counts indices, not triangles: two triangles are stored as 6.
  if (t % 3) fail("has a triangle list that is not a multiple of 3");
  for (uint32_t k = 0; k < t; ++k) if (u16() >= v) fail("has a triangle index out of range");
  uint32_t spheres = u32();
  // A count of the form 2^k - 1 shares no bit with its successor: 7 & 8 is 0 and passes, while 5 &
  // 6 is 4 and fails. Zero spheres pass as well.
  if (spheres & (spheres + 1)) fail("needs a complete sphere tree (1, 3, 7, 15 ... spheres)");
  std::vector<int32_t> firsts;
  for (uint32_t k = 0; k < spheres; ++k) {
    // A sphere record takes 20 bytes: 16 are skipped and the last 4 hold the position of its
    // triangle's first collision index, or -1 for none. The positions are kept in firsts because
    // the number of collision indices comes only after all the spheres.
    p += 16;
    firsts.push_back(static_cast<int32_t>(u32()));
  }
  uint32_t kc = u32();
  for (uint32_t k = 0; k < kc; ++k) if (u16() >= v) fail("has a collision index out of range");
  // A triangle uses f, f + 1 and f + 2, so all three must lie below kc. With kc = 6, f = 3 reaches
  // index 5 and passes, while f = 4 reaches 6 and fails.
  for (int32_t f : firsts) if (f != -1 && (f < 0 || static_cast<uint32_t>(f) + 2 >= kc)) fail("has a sphere whose triangle is out of range");
  // The name field is 256 bytes long and may fill them without a terminator, hence strnlen.
  std::string tex(reinterpret_cast<const char*>(b.data() + 72), strnlen(reinterpret_cast<const char*>(b.data() + 72), 256));
  texture(tex, n, 1);
}

// The size needed is 20 bytes plus 48 for each point, so the minimum of 3 points takes 164 bytes.
// A file under 4 bytes leaves count at 0 and fails the same test; a negative count fails before it
// is cast to size_t.
void Checker::trajectory(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "trajectory");
  const Bytes& b = archive.get(n);
  int32_t count = 0;
  if (b.size() >= 4) std::memcpy(&count, b.data(), 4);
  if (count < 3 || b.size() < 20 + 48 * static_cast<size_t>(count))
    throw GenError(from, line, "trajectory '" + n + "' needs 3 points or more and all its bytes");
}

// Tests presence only; the sound data is not opened.
void Checker::sound(const std::string& n, const std::string& from, int line) { need(n, from, line, "sound"); }

// Rejects unknown keys first, then missing ones, so the number() calls below can rely on the
// required keys. Ranges come next, and a last loop covers the optional keys.
void Checker::shot(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "shot definition");
  if (!checked.insert(n).second) return;
  auto kf = parseKeyFile(text(n, from, line), n);
  onlyKeys(kf, {"delay", "nb_shoot", "shoot_delay", "shoot_speed", "angle", "space", "shoot_fire", "accelerate_y",
                "accelerate_z", "vector_y", "vector_z", "rotate", "accelerate_rotate", "colision", "size_x", "size_y",
                "change_size_x", "change_size_y", "disperse_angle", "disperse_radius", "death_speed", "burst",
                "particle_period", "target_player", "target_time"});
  requireKeys(kf, {"delay", "nb_shoot", "shoot_delay", "shoot_speed", "shoot_fire", "vector_y", "vector_z", "accelerate_y",
                   "accelerate_z", "size_x", "size_y", "colision"});
  if (number(kf, "delay", true) < 0) throw GenError(n, kf.line("delay"), "'delay' must not be negative");
  if (number(kf, "nb_shoot", true) < 1) throw GenError(n, kf.line("nb_shoot"), "'nb_shoot' must be 1 or more");
  // The hard difficulty scales the spacing by 0.8 and truncates: 1 would become a zero divisor.
  if (number(kf, "shoot_delay", true) < 2) throw GenError(n, kf.line("shoot_delay"), "'shoot_delay' must be 2 or more");
  if (number(kf, "shoot_fire", true) < 1) throw GenError(n, kf.line("shoot_fire"), "'shoot_fire' must be 1 or more");
  if (!kf.has("angle") && !kf.has("space"))
    throw GenError(n, kf.line("shoot_fire"), "'shoot_fire' is read only with 'angle' or 'space' present");
  // One of the two may be zero, but with both at zero the vector has no direction.
  if (number(kf, "vector_y") == 0 && number(kf, "vector_z") == 0)
    throw GenError(n, kf.line("vector_y"), "the fire vector (vector_y, vector_z) is zero");
  // The results of these three calls are dropped; they are made because number() throws on text
  // that is not a number.
  number(kf, "accelerate_y");
  number(kf, "accelerate_z");
  number(kf, "shoot_speed");
  if (number(kf, "size_x") <= 0 || number(kf, "size_y") <= 0) throw GenError(n, kf.line("size_x"), "shot sizes must be above 0");
  std::string col = kf.get("colision");
  if (col != "aucune" && col != "disparais" && col != "explose" && col != "etoile")
    throw GenError(n, kf.line("colision"), "'colision' is aucune, disparais, explose or etoile");
  // 'colision' is the one key that holds a word, so it is left out. Six keys must be whole numbers
  // here; nb_shoot, shoot_delay and shoot_fire passed the stricter test above.
  for (auto& [k, e] : kf.entries)
    if (k != "colision") number(kf, k, k == "delay" || k == "burst" || k == "death_speed" || k == "particle_period" || k == "target_player" || k == "target_time");
}

// Checks the definition and everything it names. The checked set matters here, as a script may
// call the same enemy many times.
void Checker::enemy(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "enemy definition");
  if (!checked.insert(n).second) return;
  auto kf = parseKeyFile(text(n, from, line), n);
  std::set<std::string> allowed = {"trajectoire", "model", "speed", "life", "points", "cash", "reactor_pos_x", "reactor_pos_y",
                                   "reactor_pos_z", "reactor_disperse", "reactor_death", "reactor_speed", "reactor_burst",
                                   "reactor_texture", "wave_on", "wave_tex", "wave_speed", "wave_fade", "boom_nb", "boom_size",
                                   "death_type"};
  // Makes nine keys, three for each gun: the first gun has no number (gun_coord_x), the others end
  // in 2 or 3 (gun_coord_x2).
  for (auto axis : {"x", "y", "z"})
    for (auto suffix : {"", "2", "3"}) allowed.insert(std::string("gun_coord_") + axis + suffix);
  for (int i = 1; i <= 3; ++i)
    for (auto k : {"shoot%", "texture_shoot%", "shoot%type", "shoot%sound"}) {
      // The digit replaces the '%': for i = 2, "texture_shoot%" becomes "texture_shoot2" and
      // "shoot%type" becomes "shoot2type".
      std::string key = k;
      key.replace(key.find('%'), 1, std::to_string(i));
      allowed.insert(key);
    }
  onlyKeys(kf, allowed);
  requireKeys(kf, {"trajectoire", "model", "speed", "life", "points", "cash"});
  trajectory(name(kf, "trajectoire"), n, kf.line("trajectoire"));
  mesh(name(kf, "model"), n, kf.line("model"));
  if (number(kf, "speed") <= 0) throw GenError(n, kf.line("speed"), "'speed' (the path duration) must be above 0");
  if (number(kf, "life", true) < 1) throw GenError(n, kf.line("life"), "'life' must be 1 or more");
  number(kf, "points", true);
  number(kf, "cash", true);
  // A reactor_speed that is absent or 0 means no reactor: the other reactor keys may then stay in
  // the file and are not looked at.
  if (kf.has("reactor_speed") && number(kf, "reactor_speed") != 0) {
    if (!kf.has("reactor_texture")) throw GenError(n, kf.line("reactor_speed"), "a reactor needs 'reactor_texture'");
    texture(name(kf, "reactor_texture"), n, kf.line("reactor_texture"));
    if (kf.has("reactor_death") && number(kf, "reactor_death") < 1) throw GenError(n, kf.line("reactor_death"), "'reactor_death' must be 1 or more");
    if (kf.has("reactor_burst") && (number(kf, "reactor_burst") < 0 || number(kf, "reactor_burst") > 50))
      throw GenError(n, kf.line("reactor_burst"), "'reactor_burst' must lie in 0..50");
  }
  if (kf.has("wave_tex")) texture(name(kf, "wave_tex"), n, kf.line("wave_tex"));
  if (kf.has("boom_nb") && number(kf, "boom_nb", true) < 1) throw GenError(n, kf.line("boom_nb"), "'boom_nb' must be 1 or more");
  if (kf.has("death_type") && kf.get("death_type") != "fall_slow" && kf.get("death_type") != "explode")
    throw GenError(n, kf.line("death_type"), "'death_type' is fall_slow or explode");
  static const std::set<std::string> types = {"basic", "accelerate", "resizable", "spinning", "orientable", "plasma",
                                              "solid", "acceleratehoming", "orientablehoming", "spinninghoming"};
  // The three shot slots are independent, so an enemy may have shoot2 without shoot1. An empty
  // slot must not have leftover companion keys, which would hint at a misspelt or forgotten shoot
  // key.
  for (int i = 1; i <= 3; ++i) {
    std::string s = "shoot" + std::to_string(i);
    if (!kf.has(s)) {
      for (auto k : {"texture_" + s, s + "type", s + "sound"})
        if (kf.has(k)) throw GenError(n, kf.line(k), "'" + k + "' without '" + s + "' is never read");
      continue;
    }
    shot(name(kf, s), n, kf.line(s));
    // The game leaves the shot class unset without a type word: always name one.
    if (!kf.has(s + "type")) throw GenError(n, kf.line(s), "'" + s + "' needs '" + s + "type'");
    if (!types.count(kf.get(s + "type"))) throw GenError(n, kf.line(s + "type"), "unknown shot type '" + kf.get(s + "type") + "'");
    if (!kf.has("texture_" + s)) throw GenError(n, kf.line(s), "'" + s + "' needs 'texture_" + s + "'");
    texture(name(kf, "texture_" + s), n, kf.line("texture_" + s));
    if (kf.has(s + "sound")) sound(name(kf, s + "sound"), n, kf.line(s + "sound"));
    // The paths keep the model's x axis along the world's depth, and the game drops every shot
    // that starts deeper than 2.5: such a gun would never fire.
    static const std::set<std::string> silent = {"basic", "plasma", "solid"};
    // Gives "gun_coord_x" for the first gun and "gun_coord_x2" or "gun_coord_x3" for the others.
    const std::string xKey = "gun_coord_x" + std::string(i == 1 ? "" : std::to_string(i));
    // The types in the set are exempt from the depth limit. For the rest the limit holds on both
    // sides: 2.5 and -2.5 pass, -2.6 does not.
    if (!silent.count(kf.get(s + "type")) && kf.has(xKey) && std::fabs(number(kf, xKey)) > 2.5)
      throw GenError(n, kf.line(xKey), "'" + xKey + "' beyond 2.5 puts the gun's shots out of the play plane");
  }
}

// Does not use the checked set, because the result depends on loopLength: the same rows may fit
// one ground and be too long for another.
void Checker::scenery(const std::string& n, float loopLength, const std::string& from, int line) {
  need(n, from, line, "scenery rows");
  std::string t = text(n, from, line);
  auto lines = split(t, '\n');
  bool inMeshes = true;
  // Starts below zero so that a first row at position 0 passes the "must grow" test.
  float lastMesh = -1, lastEmitter = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = lines[i];
    int ln = static_cast<int>(i + 1);
    if (l.empty() || l[0] == '#') continue;
    if (l.find(' ') != std::string::npos || l.find('\t') != std::string::npos)
      throw GenError(n, ln, "scenery rows carry no blanks");
    auto f = split(lower(l), ':');
    // Whatever does not start with "mesh" is taken as an emitter row. The flag never goes back to
    // true, so a mesh row after an emitter row is caught.
    if (f[0] != "mesh") inMeshes = false;
    else if (!inMeshes) throw GenError(n, ln, "mesh rows must all come before the emitter rows");
    size_t want = inMeshes ? 17 : 21;
    if (f.size() != want) throw GenError(n, ln, std::string(inMeshes ? "a mesh row" : "an emitter row") + " has " +
                                                    std::to_string(want) + " fields, this one " + std::to_string(f.size()));
    // Fields 0 and 1 are the row kind and the file name; from field 2 on all must be numbers,
    // which the conversions below rely on.
    for (size_t k = 2; k < f.size(); ++k)
      if (!isNumber(f[k], false)) throw GenError(n, ln, "field " + std::to_string(k) + " is not a number: '" + f[k] + "'");
    float pos = std::strtof(f[2].c_str(), nullptr);
    if (pos < 0 || pos >= loopLength) throw GenError(n, ln, "the sequence position must lie in [0, " + std::to_string(loopLength) + ")");
    // Mesh and emitter rows each keep their own last position, so the emitters may start again
    // near 0 after the meshes. Equal positions within one kind are refused.
    float& last = inMeshes ? lastMesh : lastEmitter;
    if (pos <= last) throw GenError(n, ln, "sequence positions must grow from row to row");
    last = pos;
    if (inMeshes) {
      mesh(f[1], n, ln);
    } else {
      texture(f[1], n, ln);
      // atoi cuts off the fraction: a fade of 0.5 is a valid number for the test above but becomes
      // 0 here and is refused.
      int burst = std::atoi(f[14].c_str()), fade = std::atoi(f[15].c_str()), period = std::atoi(f[20].c_str());
      if (burst < 0 || burst > 50) throw GenError(n, ln, "burst must lie in 0..50");
      if (fade < 1) throw GenError(n, ln, "the fade step must be 1 or more");
      if (period < 1) throw GenError(n, ln, "the period must be 1 or more");
    }
  }
}

// The same key set serves as allowed and as required, so a ground file must hold exactly these
// twelve keys.
void Checker::ground(const std::string& n, const std::string& from, int line) {
  need(n, from, line, "ground");
  if (!checked.insert(n).second) return;
  auto kf = parseKeyFile(text(n, from, line), n);
  std::set<std::string> keys = {"height_map", "delta_y", "delta_z", "repeat_x", "repeat_z", "texture", "diffuse",
                                "specular", "ambient", "emissive", "shininess", "back_seq"};
  onlyKeys(kf, keys);
  requireKeys(kf, keys);
  for (auto k : {"diffuse", "specular", "ambient", "emissive"}) {
    auto parts = split(kf.get(k), ':');
    // Parts beyond the third are tolerated and not checked.
    if (parts.size() < 3) throw GenError(n, kf.line(k), std::string("colour '") + k + "' needs three parts r:g:b");
    for (size_t i = 0; i < 3; ++i)
      if (!isNumber(parts[i], false)) throw GenError(n, kf.line(k), std::string("colour '") + k + "' has a part that is not a number");
  }
  for (auto k : {"delta_y", "delta_z", "repeat_x", "repeat_z", "shininess"}) number(kf, k);
  std::string hm = name(kf, "height_map");
  need(hm, n, kf.line("height_map"), "height map");
  const Bytes& b = archive.get(hm);
  // In the 18-byte TGA header, byte 1 is the colour map type (0 for none), byte 2 the image type
  // (3 for uncompressed grey) and byte 16 the bits per pixel.
  if (b.size() < 18 || b[1] != 0 || b[2] != 3 || b[16] != 8) throw GenError(n, kf.line("height_map"), "the height map must be an 8-bit grey TGA");
  // TGA stores width and height low byte first: the bytes 0 and 1 make 0 + (1 << 8) = 256.
  int w = b[12] | (b[13] << 8), h = b[14] | (b[15] << 8);
  if (w < 256 || h < 64 || w % 2) throw GenError(n, kf.line("height_map"), "the height map must be at least 256 x 64 with an even width");
  std::string tex = name(kf, "texture");
  if (!endsWith(tex, ".tga")) throw GenError(n, kf.line("texture"), "a ground texture is read as an image: name a .tga");
  texture(tex, n, kf.line("texture"));
  // For a width of 256 this is (258 / 2 - 1) * 4 = 512, so scenery positions must stay below 512.
  // The division is exact because odd widths were refused above.
  float loopLength = (static_cast<float>((w + 2) / 2) - 1) * 4.0f;
  scenery(name(kf, "back_seq"), loopLength, n, kf.line("back_seq"));
}

// The entry point for one stage. The picture may come from 'back', 'space' or both, and the ground
// is optional.
void Checker::level(const std::string& n) {
  need(n, "stage table", 1, "level file");
  auto kf = parseKeyFile(text(n, "stage table", 1), n);
  onlyKeys(kf, {"sequence", "ground", "back", "space"});
  if (!kf.has("sequence")) throw GenError(n, 1, "a stage needs its 'sequence'");
  if (!kf.has("back") && !kf.has("space")) throw GenError(n, 1, "a stage names a 'back' or a 'space' picture");
  if (kf.has("ground")) ground(name(kf, "ground"), n, kf.line("ground"));
  if (kf.has("back")) {
    std::string b = name(kf, "back");
    if (!endsWith(b, ".tga")) throw GenError(n, kf.line("back"), "'back' is read as an image: name a .tga");
    texture(b, n, kf.line("back"));
  }
  if (kf.has("space")) texture(name(kf, "space"), n, kf.line("space"));
  std::string seq = name(kf, "sequence");
  // script() knows no caller and would report a missing file as "level:1"; testing here first
  // gives the error the real file and line.
  need(seq, n, kf.line("sequence"), "script");
  script(seq);
}

// Steps a level-script message stays on screen.
constexpr long long kMessageSteps = 100;

// Goes through the commands once, in order, and carries state between them: whether the scroll
// speed is set, the last command, and the steps waited since the last message.
void Checker::script(const std::string& n) {
  std::string t = text(n, "level", 1);
  auto lines = split(t, '\n');
  static const std::set<std::string> keywords = {
      "time", "music", "invincible", "expect", "fog", "message", "endstage", "starfield", "moveground", "ennemi", "waittime",
      "waitennemi", "changelight", "rotatelight", "changestaticlight", "changescrollspeed", "ennemigenerator", "nextbonus",
      "bonus", "assignbonus", "ennemiboss", "starshoot"};
  static const std::set<std::string> bonusKinds = {"primary", "secondary", "cash250", "cash500", "cash1000", "bomb"};
  bool speedSet = false;
  std::string last;
  // Starts at 1 so that a script without commands fails at the end with a usable line number.
  int lastLine = 1;
  // The last message and the steps the script waits after it, counted as the game counts them.
  int messageLine = 0;
  long long stepsSinceMessage = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = lines[i];
    int ln = static_cast<int>(i + 1);
    if (l.empty() || l[0] == '#') continue;
    l = lower(l);
    lastLine = ln;
    size_t colon = l.find(':');
    std::string kw = colon == std::string::npos ? l : l.substr(0, colon);
    // Splits at the colons after the command word: "ennemi:a.txt:1:2:3" gives the command "ennemi"
    // and four arguments.
    std::vector<std::string> args = colon == std::string::npos ? std::vector<std::string>{} : split(l.substr(colon + 1), ':');
    if (!keywords.count(kw)) throw GenError(n, ln, "unknown command '" + kw + "'");
    // The text of a message is shown to the player and may contain blanks; other commands may not.
    if (kw != "message")
      if (l.find(' ') != std::string::npos || l.find('\t') != std::string::npos)
        throw GenError(n, ln, "blanks inside the arguments of '" + kw + "': names and numbers carry none");
    // Must run before num() in each branch, since num() reads args[k] without testing the size.
    auto argc = [&](size_t want) {
      if (args.size() != want)
        throw GenError(n, ln, "'" + kw + "' takes " + std::to_string(want) + " arguments, got " + std::to_string(args.size()));
    };
    auto num = [&](size_t k, bool integer) {
      if (!isNumber(args[k], integer)) throw GenError(n, ln, "argument " + std::to_string(k + 1) + " of '" + kw + "' is not a number: '" + args[k] + "'");
      return std::strtof(args[k].c_str(), nullptr);
    };
    if (!speedSet && kw != "changescrollspeed")
      throw GenError(n, ln, "the script must set its scroll speed (changescrollspeed) first: the speed carries over from the stage before");
    last = kw;
    if (kw == "changescrollspeed") {
      argc(2);
      num(0, true);
      if (num(1, false) < 0) throw GenError(n, ln, "a negative scroll speed");
      speedSet = true;
    } else if (kw == "time" || kw == "invincible") {
      argc(1);
      if (num(0, true) < 1) throw GenError(n, ln, "'" + kw + "' needs 1 or more steps");
    } else if (kw == "waittime") {
      argc(1);
      if (num(0, true) < 1) throw GenError(n, ln, "'waittime' below 1 never finishes");
      // A wait of N lets the next command run N - 1 steps later.
      stepsSinceMessage += std::strtoll(args[0].c_str(), nullptr, 10) - 1;
    } else if (kw == "waitennemi") {
      argc(1);
      if (num(0, false) < 0) throw GenError(n, ln, "'waitennemi' needs a factor of 0 or more");
    } else if (kw == "music") {
      // With no arguments argc(3) is sure to throw, so args[0] can be read below; argc(2) does the
      // same job for a bare "music:fade".
      if (args.empty()) argc(3);
      if (args[0] == "fade") {
        if (args.size() < 2) argc(2);
        num(1, false);
      } else {
        argc(3);
        num(1, false);
        // The line was put in lower case above, so the names in musicFiles must be lower case to
        // match.
        if (!musicFiles.count(args[2])) throw GenError(n, ln, "music file '" + args[2] + "' is not generated (data/bin/...)");
      }
    } else if (kw == "expect") {
      argc(2);
      if (args[0] != "primary" && args[0] != "secondary") throw GenError(n, ln, "'expect' is primary or secondary");
      float tier = num(1, true);
      if (tier < 0 || tier > 2) throw GenError(n, ln, "weapon tiers are 0..2");
    } else if (kw == "fog") {
      argc(5);
      for (size_t k = 0; k < 5; ++k) num(k, false);
      // Arguments 4 and 5 are the start and end of the fog; equal values are refused too.
      if (num(4, false) <= num(3, false)) throw GenError(n, ln, "the fog must end beyond its start");
    } else if (kw == "message") {
      if (args.empty() || args.size() > 2) throw GenError(n, ln, "'message' takes one or two lines");
      messageLine = ln;
      // Each message restarts the count. waittime:61 and waittime:41 after it add 60 + 40 = 100
      // steps, just enough for 'endstage'; a single waittime:100 adds 99 and is refused.
      stepsSinceMessage = 0;
    } else if (kw == "endstage") {
      if (!args.empty()) throw GenError(n, ln, "'endstage' takes no arguments");
      // The message clock stands still once the stage is cleared: a message still up stays over
      // the STAGE CLEAR panel. waitennemi may end at once, so only the waittimes count.
      if (messageLine && stepsSinceMessage < kMessageSteps)
        throw GenError(n, ln, "the message of line " + std::to_string(messageLine) + " is still up at 'endstage': it lasts " +
                                  std::to_string(kMessageSteps) + " steps and the waits after it give " +
                                  std::to_string(stepsSinceMessage));
    } else if (kw == "starfield") {
      if (!args.empty()) throw GenError(n, ln, "'starfield' takes no arguments");
    } else if (kw == "moveground") {
      argc(2);
      if (num(0, false) <= 0) throw GenError(n, ln, "'moveground' only lifts: a distance of 0 or below does nothing");
      if (num(1, true) < 1) throw GenError(n, ln, "'moveground' needs 1 or more steps (it divides by them)");
    } else if (kw == "ennemi") {
      argc(4);
      for (size_t k = 1; k < 4; ++k) num(k, false);
      // Passes this script line along, so a missing enemy file is reported here, while faults
      // inside it cite the enemy file.
      enemy(args[0], n, ln);
    } else if (kw == "changelight" || kw == "changestaticlight") {
      argc(5);
      if (args[0] != "specular" && args[0] != "ambient" && args[0] != "diffuse") throw GenError(n, ln, "light component is specular, ambient or diffuse");
      num(1, true);
      for (size_t k = 2; k < 5; ++k) num(k, false);
    } else if (kw == "rotatelight") {
      argc(3);
      if (args[0] != "turn" && args[0] != "head") throw GenError(n, ln, "light axis is turn or head");
      num(1, true);
      num(2, false);
    } else if (kw == "ennemigenerator") {
      argc(5);
      num(1, false);
      num(2, false);
      // Easy difficulty scales the count by 0.7: fewer than 3 can leave one asteroid that never ends.
      if (num(3, true) < 3) throw GenError(n, ln, "a generator needs a count of 3 or more");
      if (num(4, true) < 2) throw GenError(n, ln, "a generator needs a period of 2 or more");
    } else if (kw == "nextbonus" || kw == "bonus" || kw == "assignbonus") {
      argc(2);
      if (!bonusKinds.count(args[0])) throw GenError(n, ln, "unknown bonus kind '" + args[0] + "'");
      num(1, true);
    } else if (kw == "ennemiboss") {
      argc(1);
      float b = num(0, true);
      if (b < 0 || b > 4) throw GenError(n, ln, "bosses are 0..4");
    } else if (kw == "starshoot") {
      argc(3);
      for (size_t k = 0; k < 3; ++k) num(k, false);
    }
  }
  // Only the last command counts; comments and empty lines after it do not matter, as they never
  // reach 'last'.
  if (last != "endstage" && last != "ennemiboss") throw GenError(n, lastLine, "a stage script ends with 'endstage' or 'ennemiboss'");
}

}  // namespace gen
