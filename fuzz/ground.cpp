// Ground files with their height map and scenery rows, read through an in-memory file system.
#include <cstring>
#include <map>

#include "FuzzInput.h"
#include "engine/Globals.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "world/Ground.h"

namespace {
class MemoryFiles : public VirtualFileSystem {
public:
    FileData openFile(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end())
            throw std::string("no member " + name);
        FileData d;
        d.data = it->second;
        d.size = static_cast<uint32_t>(d.data.size());
        return d;
    }
    bool mount(const std::string&) override { return true; }
    std::map<std::string, std::vector<unsigned char>> files;
};

// An uncompressed 8-bit grey TGA, big enough for the smallest ground.
std::vector<unsigned char> greyTga(uint16_t w, uint16_t h) {
    std::vector<unsigned char> t(18 + size_t(w) * h, 0);
    t[2] = 3;
    t[12] = w & 0xff; t[13] = w >> 8;
    t[14] = h & 0xff; t[15] = h >> 8;
    t[16] = 8;
    for (size_t i = 18; i < t.size(); ++i) t[i] = static_cast<unsigned char>(i * 7);
    return t;
}
}

// The input: ground text, then a 0 byte, then the scenery rows. The height map is fixed, so the
// fuzzer spends its time in the text readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFiles* files = [] {
        auto* f = new MemoryFiles;
        f->files["map.tga"] = greyTga(102, 16);
        gFileSystem = f;
        return f;
    }();
    const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t groundSize = split ? size_t(split - data) : size;
    files->files["fuzz.gnd"].assign(data, data + groundSize);
    files->files["fuzz.row"].assign(split ? split + 1 : data + size, data + size);
    FUZZ_GUARDED(Ground ground("fuzz.gnd"));
    return 0;
}
