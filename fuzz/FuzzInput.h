#pragma once
// Shared by the fuzz targets: loaders that read from a path get the input through a scratch file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

inline const std::string& fuzzScratchPath() {
    static const std::string path = "/dev/shm/krail-fuzz-" + std::to_string(getpid()) + ".bin";
    return path;
}

inline const std::string& writeFuzzFile(const uint8_t* data, size_t size) {
    const std::string& path = fuzzScratchPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

inline std::istringstream fuzzStream(const uint8_t* data, size_t size) {
    return std::istringstream(std::string(reinterpret_cast<const char*>(data), size));
}

// Fatal errors are message strings; a loader refusing bad input that way is fine.
#define FUZZ_GUARDED(body) \
    try { body; } catch (const std::string&) { } catch (const std::exception&) { }
