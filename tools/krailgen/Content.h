// The hand-written data files (levels, scripts, enemies, shots, grounds, scenery rows, texture
// descriptors) and the checks that keep them within what the engine can take.
#pragma once

#include <set>

#include "krailgen/Archive.h"

namespace gen {

// A key=value file read the way the game reads it (comment in column 1, lower case, blanks
// removed, split at '='), remembering the line of every key for messages.
struct KeyFile {
  struct Entry { std::string value, raw; int line; };
  std::string file;
  std::map<std::string, Entry> entries;
  bool has(const std::string& k) const { return entries.count(k) != 0; }
  const Entry& at(const std::string& k) const { return entries.at(k); }
  std::string get(const std::string& k) const { return has(k) ? entries.at(k).value : ""; }
  int line(const std::string& k) const { return has(k) ? entries.at(k).line : 1; }
};
KeyFile parseKeyFile(const std::string& text, const std::string& file);

// What the checks know besides the archive: the music files written beside it.
struct Checker {
  const Archive& archive;
  std::set<std::string> musicFiles;  // "data/bin/x.bin"
  std::set<std::string> checked;

  void level(const std::string& name);
  void script(const std::string& name);
  void enemy(const std::string& name, const std::string& from, int fromLine);
  void shot(const std::string& name, const std::string& from, int fromLine);
  void ground(const std::string& name, const std::string& from, int fromLine);
  void scenery(const std::string& name, float loopLength, const std::string& from, int fromLine);
  void texture(const std::string& name, const std::string& from, int fromLine);
  void mesh(const std::string& name, const std::string& from, int fromLine);
  void trajectory(const std::string& name, const std::string& from, int fromLine);
  void sound(const std::string& name, const std::string& from, int fromLine);
  std::string text(const std::string& name, const std::string& from, int fromLine) const;
  void need(const std::string& name, const std::string& from, int fromLine, const std::string& what) const;
};

// The thirteen level files in stage order.
const std::vector<std::string>& stageTable();

}  // namespace gen
