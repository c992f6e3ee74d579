// The whole content build: recipes and data files in, archive and music files out.
#pragma once

#include "krailgen/Archive.h"

namespace gen {

struct Output {
  Archive archive;
  std::map<std::string, Bytes> music;  // file name inside data/bin -> Ogg Vorbis bytes
};

// Builds everything from a content folder (recipes/ and archive/), then checks it.
// With a cache folder, music whose recipe and generator are unchanged is taken from there: the
// encoder is the slow part of a build, and the bytes are the same either way.
Output generate(const std::string& contentDir, unsigned threads = 0, const std::string& cacheDir = "");
// Checks the data files of an archive against each other (levels down to textures).
void checkContent(const Archive& archive, const std::map<std::string, Bytes>& music);
// Writes krail.dat and bin/*.bin into a data folder.
void writeOutput(const Output& out, const std::string& dataDir);

}  // namespace gen
