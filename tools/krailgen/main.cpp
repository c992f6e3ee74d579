// krailgen: builds the game's asset archive and music files from the content folder.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "krailgen/Generator.h"

int main(int argc, char** argv) {
  std::string content = KRAIL_CONTENT_DIR, out, cache;
  // Arguments are read as flag and value pairs, so i moves by two and i + 1 < argc keeps argv[i +
  // 1] in range. A trailing flag with no value is ignored, an unknown flag is skipped along with
  // its value, and a repeated flag takes its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--content")) content = argv[i + 1];
    else if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    else if (!std::strcmp(argv[i], "--cache")) cache = argv[i + 1];
  }
  // Only the output folder is mandatory; exit code 2 marks bad usage, while 1 marks a failed
  // build.
  if (out.empty()) {
    std::fprintf(stderr, "usage: krailgen [--content DIR] [--cache DIR] --out DATA_DIR\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  try {
    gen::Output result = gen::generate(content, 0, cache);
    gen::writeOutput(result, out);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The archive is serialised again here just to get its size for the summary line.
    size_t tar = result.archive.toTar().size(), music = 0;
    for (auto& [n, b] : result.music) music += b.size();
    std::printf("krailgen: %zu archive members, krail.dat %.1f MB, %zu music files %.1f MB, %.1f s\n",
                result.archive.members().size(), tar / 1048576.0, result.music.size(), music / 1048576.0, secs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
