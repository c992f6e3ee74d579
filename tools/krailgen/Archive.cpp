/*
 * Collects members by name and lays them out as one tar image: a 512-byte header for each, its
 * data padded to whole blocks, and two empty blocks at the end. add() refuses unusable or repeated
 * names, and get() folds the requested name to lower case to match. readTar() walks such an image
 * back into a map.
 */
#include "krailgen/Archive.h"

#include <cstdio>
#include <cstring>

namespace gen {

void Archive::add(const std::string& name, Bytes bytes, const std::string& origin) {
  // Fewer than 100 bytes leaves room for a closing zero in the header's name field.
  if (name.empty() || name != lower(name) || name.size() >= 100 || name[0] == '/' ||
      name.find("..") != std::string::npos || name.find('\\') != std::string::npos)
    throw GenError("archive member name not usable (lower case, relative, < 100 bytes): '" + name + "'" +
                   (origin.empty() ? "" : " from " + origin));
  auto it = origins_.find(name);
  if (it != origins_.end())
    throw GenError("archive member '" + name + "' made twice: by " + it->second + " and by " + origin);
  origins_[name] = origin;
  members_[name] = std::move(bytes);
}

const Bytes& Archive::get(const std::string& name) const {
  auto it = members_.find(lower(name));
  if (it == members_.end()) throw GenError("no archive member '" + name + "'");
  return it->second;
}

static void octal(uint8_t* field, size_t width, uint64_t value) {
  // width - 1 digits and a NUL, as ustar writers do.
  std::snprintf(reinterpret_cast<char*>(field), width, "%0*llo", static_cast<int>(width - 1),
                static_cast<unsigned long long>(value));
}

Bytes Archive::toTar() const {
  Bytes out;
  for (const auto& [name, data] : members_) {
    uint8_t h[512] = {};
    std::memcpy(h, name.data(), name.size());
    octal(h + 100, 8, 0644);
    octal(h + 108, 8, 0);
    octal(h + 116, 8, 0);
    // Eleven octal digits: 700 bytes are written as 00000001274.
    octal(h + 124, 12, data.size());
    octal(h + 136, 12, 0);  // modification time: always zero
    h[156] = '0';
    std::memcpy(h + 257, "ustar", 6);
    h[263] = '0'; h[264] = '0';
    // The checksum is taken with its own field full of blanks and covers the whole header, so
    // every other field must be set before this.
    std::memset(h + 148, ' ', 8);
    unsigned sum = 0;
    for (uint8_t b : h) sum += b;
    std::snprintf(reinterpret_cast<char*>(h + 148), 8, "%06o", sum);
    h[155] = ' ';
    out.insert(out.end(), h, h + 512);
    out.insert(out.end(), data.begin(), data.end());
    // The outer remainder avoids an extra block: 700 bytes get 324 of padding, 1024 get none.
    out.insert(out.end(), (512 - data.size() % 512) % 512, 0);
  }
  out.insert(out.end(), 1024, 0);
  return out;
}

std::map<std::string, Bytes> readTar(const Bytes& tar) {
  std::map<std::string, Bytes> out;
  size_t pos = 0;
  while (pos + 512 <= tar.size()) {
    const uint8_t* h = tar.data() + pos;
    // A header starting with zero is the end mark.
    if (h[0] == 0) break;
    std::string name(reinterpret_cast<const char*>(h), strnlen(reinterpret_cast<const char*>(h), 100));
    uint64_t size = 0;
    for (int i = 124; i < 136 && h[i] >= '0' && h[i] <= '7'; ++i) size = size * 8 + (h[i] - '0');
    pos += 512;
    if (pos + size > tar.size()) throw GenError("tar member '" + name + "' runs past the end");
    out[name] = Bytes(tar.begin() + pos, tar.begin() + pos + size);
    pos += (size + 511) / 512 * 512;
  }
  return out;
}

}  // namespace gen
